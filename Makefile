# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start Coinwise
# make test  - the same set-up, then every test (headless), plus the sanitizer build
# make bench - benchmarks: Google Benchmark, the rate-file reader against Python,
#              coinwise-cli against an empty QCoreApplication, then start-up,
#              memory and idle figures under Xvfb
# make fuzz  - each libFuzzer target for FUZZ_SECONDS, from the seed corpus in fuzz/corpus/
# make package - a Debian package of the plain build, in $(BUILD)/
# make translations - lupdate: the .ts files in translations/ take the sources' new texts

BUILD      ?= build
ASAN_BUILD ?= build-asan
CMAKE_ARGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS  ?= 2
BENCH_ROUNDS ?= 10

.PHONY: all deps build run test check check-asan bench clean

all: build

deps:
	@./tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/src/coinwise

check: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCOINWISE_SANITIZE=ON -DCOINWISE_BUILD_BENCH=OFF $(CMAKE_ARGS)

check-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j2

# The sanitizer run comes first so that the plain run's CTest summary closes the output.
test: check-asan check

bench: build
	for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    "$$b" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
	        --benchmark_report_aggregates_only=true || exit 1; done
	python3 bench/rates/compare.py $(BUILD) $(BENCH_ROUNDS)
	python3 bench/cli/measure.py $(BUILD) --rounds $(BENCH_ROUNDS)
	python3 bench/startup/measure.py $(BUILD) --rounds $(BENCH_ROUNDS)

# The fuzz targets build with clang, apart from the rest, from src/core alone.
$(FUZZ_BUILD)/build.ninja:
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_ARGS)

.PHONY: fuzz
fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD)
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

.PHONY: translations
translations: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target update_translations

.PHONY: package
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
