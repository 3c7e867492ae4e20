# The two set-up commands: `make run` builds and starts the program,
# `make test` builds it and runs every test. Both install what is missing.
BUILD := build
JOBS := $(shell nproc)

.PHONY: run test dependencies configure

run: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target orvanta
	./$(BUILD)/orvanta

test: configure
	cmake --build $(BUILD) --parallel $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

configure: dependencies
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

dependencies:
	sh tools/install-dependencies.sh
