# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD_DIR := build
BENCH_DIR := build-bench
PACKAGES := $(shell grep -v '^\#' packages.txt)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build bench deps udev-rule clean

run: build udev-rule
	./$(BUILD_DIR)/src/app/glowtag

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

# Timing programs, optimised and in a build directory of their own; never part of `make test`.
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DGLOWTAG_BUILD_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j$(JOBS) --target bench_badgetransfer bench_graphicline
	./$(BENCH_DIR)/benchmarks/bench_badgetransfer
	./$(BENCH_DIR)/benchmarks/bench_graphicline

# Installs only the packages that dpkg does not report as installed.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing < /dev/null; \
	fi

# Lets the person at the seat open the badge without root; skipped where udev is absent.
UDEV_RULE := udev/70-glowtag.rules
UDEV_RULES_DIR := /etc/udev/rules.d
udev-rule:
	@if [ -d $(UDEV_RULES_DIR) ] && ! cmp -s $(UDEV_RULE) $(UDEV_RULES_DIR)/70-glowtag.rules; then \
		echo "Installing $(UDEV_RULES_DIR)/70-glowtag.rules"; \
		$(SUDO) install -m 644 $(UDEV_RULE) $(UDEV_RULES_DIR)/70-glowtag.rules && \
		{ $(SUDO) udevadm control --reload-rules && $(SUDO) udevadm trigger --subsystem-match=hidraw; } 2>/dev/null || true; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
