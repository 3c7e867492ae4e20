# The two set-up commands: `make run` builds and starts the program,
# `make test` builds it and runs every test. Both install what is missing.
# `make soak` runs a long randomized soak of user actions on the program
# (ORVANTA_SOAK_SEED picks its seed); `make bench` measures every page's Show
# and Unload, the length of Back's pause, and the start-up and memory, each
# beside what Qt alone needs for the same (bench/README.md); `make sanitize`
# builds the program and its tests with the address, leak and
# undefined-behaviour sanitizers and runs every test on that build.
BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc)

.PHONY: run test soak bench sanitize dependencies configure

run: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target orvanta
	./$(BUILD)/orvanta

test: configure
	cmake --build $(BUILD) --parallel $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

soak: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target soak_test
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/offscreen-screen.json \
	  ORVANTA_SOAK_ACTIONS=100000 ./$(BUILD)/tests/soak_test

bench: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target page-benchmark
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/offscreen-screen.json ./$(BUILD)/bench/page-benchmark

sanitize: dependencies
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer-suppressions/leaks.supp \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --parallel $(JOBS)

configure: dependencies
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

dependencies:
	sh tools/install-dependencies.sh
