# KORVEX build entry points. `make run` and `make test` do all the set-up there is.
BUILD ?= build
PREFIX ?= /usr/local
BUILD_TYPE ?= RelWithDebInfo
KORVEX_WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure run test install package clean

all: $(BUILD)/korvex

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKORVEX_WERROR=$(KORVEX_WERROR) \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

$(BUILD)/korvex: configure FORCE
	@cmake --build $(BUILD) -j $(JOBS)

run: all
	@$(BUILD)/korvex

test: all
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: all
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, as $(BUILD)/korvex_VERSION_ARCH.deb.
package: all
	@cd $(BUILD) && cpack -G DEB

clean:
	@rm -rf $(BUILD)

FORCE:
