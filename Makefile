# KORVEX build entry points. `make run` and `make test` do all the set-up there is.
# `make` and `make run` build the program only (with its manual page and
# changelog); `make test` builds the test suite too. Each says in a line what it
# built and shows the compiler's messages; the whole build output is kept in
# $(BUILD)/build.log.
BUILD ?= build
PREFIX ?= /usr/local
BUILD_TYPE ?= RelWithDebInfo
KORVEX_WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BENCH_BUILD ?= build-bench
WEB_BUILD ?= build-web

.PHONY: all deps configure run test bench install package web clean generated

all: configure
	@bash scripts/build.sh $(BUILD) $(JOBS) korvex docs schemas

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKORVEX_WERROR=$(KORVEX_WERROR) \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

run: all
	@$(BUILD)/korvex

test: configure
	@bash scripts/build.sh $(BUILD) $(JOBS)
	@bash scripts/run-tests.sh $(BUILD) $(JOBS)

# The benchmarks, in their own build folder: the pure functions beside their
# baselines (Google Benchmark), the whole program (bench/whole_program.sh),
# then sweeps beside their floor, split over 4 processes, and their peak
# memory (bench/sweep_bench.sh).
bench:
	@bash scripts/install-deps.sh --bench
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKORVEX_TESTS=OFF \
	  -DKORVEX_BENCHMARKS=ON >/dev/null
	@bash scripts/build.sh $(BENCH_BUILD) $(JOBS)
	@status=0; $(BENCH_BUILD)/korvex_bench || status=1; \
	  $(BENCH_BUILD)/korvex_field_bench || status=1; \
	  bash bench/whole_program.sh $(BENCH_BUILD)/korvex || status=1; \
	  bash bench/sweep_bench.sh $(BENCH_BUILD) || status=1; exit $$status

# The documentation's parts written from `korvex --describe` (option tables,
# the manual's option lists, the completion's tables, the exit statuses),
# after a command's declarations change; commit what it writes.
generated: configure
	@bash scripts/build.sh $(BUILD) $(JOBS) korvex
	@python3 scripts/generate-docs.py $(BUILD)/korvex

# The program stripped of its symbols and debug information, as the package has it.
install: all
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian package, as $(BUILD)/korvex_VERSION_ARCH.deb; cpack's own output
# is kept in $(BUILD)/cpack.log and shown when it fails.
package: all
	@cd $(BUILD) && { cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; echo "korvex: cpack failed" >&2; exit 1; }; }
	@deb=$$(sed -n 's/^CPack: - package: \(.*\) generated\.$$/\1/p' $(BUILD)/cpack.log); \
	  depends=$$(dpkg-deb -f "$$deb" Depends); \
	  echo "korvex: built $$deb (depends on $${depends:-no other package})"

# The whole program as one page, $(WEB_BUILD)/korvex.html, with Debian's
# emscripten (and the browser the page's tests use); `make test` then runs
# the page's tests too.
web:
	@bash scripts/install-deps.sh --web
	@bash scripts/build-web.sh $(WEB_BUILD) $(JOBS)

clean:
	@rm -rf $(BUILD) $(BENCH_BUILD) $(WEB_BUILD)
