# Set-up and everyday commands: each target installs what is missing, configures and builds first.
# SPDX-License-Identifier: GPL-3.0-or-later
BUILD       ?= build
DEB_BUILD   ?= build-deb
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test test-sanitize bench-build bench bench-startup fuzz install deb format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DOPALTINT_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/opaltint

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests in a second build with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DOPALTINT_WERROR=ON -DOPALTINT_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The benchmarks are built only when asked for, as here.
bench-build: configure
	cmake -S . -B $(BUILD) -DOPALTINT_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)

bench: bench-build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done

# Start-up time and memory of the editor against a bare Qt program showing two empty windows.
bench-startup: bench-build
	bash bench/startup/compare-startup.sh $(BUILD)/opaltint $(BUILD)/bench/bare_windows

# Builds every reader's fuzz target with clang and runs each for FUZZ_SECONDS, starting from its
# committed corpus. What the fuzzers add, and any failing input, stay in the fuzz build folder.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPALTINT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@failed=""; for target in $(FUZZ_BUILD)/tests/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); \
	  echo "== $$name"; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name $(FUZZ_BUILD)/findings/$$name; \
	  cp -n tests/fuzz/corpus/$$name/* $(FUZZ_BUILD)/corpus/$$name/ 2>/dev/null || true; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/$$name/ $(FUZZ_BUILD)/corpus/$$name || failed="$$failed $$name"; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz targets with findings:$$failed"; exit 1; fi

install: build
	cmake --install $(BUILD)

# The Debian package, built from a copy of the work tree so that the build leaves nothing in it:
# $(DEB_BUILD)/opaltint_VERSION_amd64.deb, then checked by lintian. The tests run in `make test`, so
# the package is built without them; `make deb DEB_BUILD_OPTIONS=` runs the quick ones as well.
DEB_BUILD_OPTIONS ?= nocheck
deb: deps
	rm -rf $(DEB_BUILD)
	mkdir -p $(DEB_BUILD)/opaltint
	tar -c --exclude-vcs --exclude='./build*' . | tar -x -C $(DEB_BUILD)/opaltint
	cd $(DEB_BUILD)/opaltint && DEB_BUILD_OPTIONS="$(DEB_BUILD_OPTIONS)" \
	  dpkg-buildpackage -us -uc -b -j$(JOBS) $(if $(filter nocheck,$(DEB_BUILD_OPTIONS)),-Pnocheck)
	lintian --fail-on error,warning $(DEB_BUILD)/opaltint_*.changes
	@ls $(DEB_BUILD)/*.deb

# Formats every C++ source with the house style in .clang-format.
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
