# make run   - install what is missing, build, start Coinwise
# make test  - the same set-up, then every test (headless), plus the sanitizer build
# make bench - benchmarks

BUILD      ?= build
ASAN_BUILD ?= build-asan
CMAKE_ARGS ?=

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
	for b in $(BUILD)/bench/bench_*; do "$$b" || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
