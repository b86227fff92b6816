# KORVEX build entry points. `make run` and `make test` do all the set-up there is.
BUILD ?= build
PREFIX ?= /usr/local
BUILD_TYPE ?= RelWithDebInfo
KORVEX_WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BENCH_BUILD ?= build-bench

.PHONY: all deps configure run test bench install package clean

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

# The benchmarks, in their own build folder: the pure functions beside their
# baselines (Google Benchmark), then the whole program (bench/whole_program.sh).
bench:
	@bash scripts/install-deps.sh --bench
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKORVEX_TESTS=OFF \
	  -DKORVEX_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@status=0; $(BENCH_BUILD)/korvex_bench || status=1; \
	  bash bench/whole_program.sh $(BENCH_BUILD)/korvex || status=1; exit $$status

install: all
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, as $(BUILD)/korvex_VERSION_ARCH.deb.
package: all
	@cd $(BUILD) && cpack -G DEB

clean:
	@rm -rf $(BUILD) $(BENCH_BUILD)

FORCE:
