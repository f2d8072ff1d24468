# make run   - installs what is missing, builds and starts Tempovisor
# make test  - installs what is missing, builds and runs every test
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
RUN_BUILD ?= build-run
JOBS ?= $(shell nproc)
BUILD_TYPE ?= Debug

.PHONY: all deps build run test fuzz bench clean

all: build

deps:
	@scripts/install-deps

# The test build: Debug, with every test program.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

# What a user runs: optimised, with debug information, without the tests.
run: deps
	cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_BUILD_TESTS=OFF >/dev/null
	cmake --build $(RUN_BUILD) -j$(JOBS)
	scripts/run-app $(RUN_BUILD)

# The test build fails on any compiler warning; set for the build it depends
# on too, so that scripts/run-tests finds it already built that way. It
# carries line tables only (-g1): failures and sanitizer reports still name
# file and line, and the build takes a quarter less time with far smaller
# objects to link.
test: CMAKE_FLAGS += -DTV_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
test: build
	JOBS=$(JOBS) scripts/run-tests $(BUILD) $(ASAN_BUILD)

# Fuzzers, for longer runs by hand: build-fuzz/bin/fuzz_<name> -max_total_time=600
fuzz:
	@TV_EXTRA_PACKAGES="clang libclang-rt-14-dev" scripts/install-deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DTV_BUILD_FUZZ=ON -DTV_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	# The asset generator runs during the build, built with the sanitizers
	# too; Qt's start-up allocations in it are not leaks of ours.
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) --target tv_fuzzers -j$(JOBS)

# Benchmarks, optimised, run by hand: build-bench/bin/bench_<name>
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DTV_BUILD_BENCH=ON -DTV_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	scripts/with-audio $(BENCH_BUILD)/bin/bench_beat_timing

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(RUN_BUILD)
