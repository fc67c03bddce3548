# Two entry points: `make run` and `make test`. Both install what is missing first.
# SANITIZE=1 builds into a folder of its own with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, every finding fatal: `make test SANITIZE=1`.
ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
BUILD_OPTIONS := -DGLOWTAG_SANITIZE=ON
else
BUILD_DIR := build
endif
BENCH_DIR := build-bench
PACKAGES := $(shell grep -v '^\#' packages.txt)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build bench tsan fuzz fuzz-compiler deps udev-rule clean check-desktop deb \
	format format-check translations test-kernel

run: build udev-rule
	./$(BUILD_DIR)/src/app/glowtag

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(BUILD_OPTIONS)
	cmake --build $(BUILD_DIR) -j$(JOBS)

# The .ts files of translations/ refreshed from the sources (texts gone are dropped, new ones left
# unfinished for a translator); the build compiles them into the window.
translations: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(BUILD_OPTIONS)
	cmake --build $(BUILD_DIR) --target update_translations

# The real programs on a real kernel: a virtual machine boots this machine's kernel and root and
# runs them against badges the kernel makes (uhid, a USB gadget), with udev; one line a scenario.
# Never part of `make test`; where no virtual machine can start, it fails saying why in one line.
test-kernel: build
	tests/kernel/run-kernel-tests.sh $(BUILD_DIR)

# Timing programs, optimised and in a build directory of their own; never part of `make test`.
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DGLOWTAG_BUILD_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j$(JOBS) --target bench_badgetransfer bench_hidrawreadback \
		bench_graphicline bench_programreadback bench_picturefile bench_hostilepicture \
		bench_windowstartup \
		bench_batchdesk bench_previewgif bench_previewcpu
	./$(BENCH_DIR)/benchmarks/bench_badgetransfer
	./$(BENCH_DIR)/benchmarks/bench_hidrawreadback
	./$(BENCH_DIR)/benchmarks/bench_graphicline
	./$(BENCH_DIR)/benchmarks/bench_programreadback
	./$(BENCH_DIR)/benchmarks/bench_picturefile
	./$(BENCH_DIR)/benchmarks/bench_hostilepicture
	./$(BENCH_DIR)/benchmarks/bench_windowstartup
	./$(BENCH_DIR)/benchmarks/bench_batchdesk
	./$(BENCH_DIR)/benchmarks/bench_previewgif
	./$(BENCH_DIR)/benchmarks/bench_previewcpu

# The badge session and its worker under ThreadSanitizer: every test class of tests/badge, which
# the target test_badge builds and the label badge selects. The suppressions name the places
# inside Qt, which is not instrumented, whose locking the tool cannot see.
TSAN_DIR := build-tsan
tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOWTAG_TSAN=ON
	cmake --build $(TSAN_DIR) -j$(JOBS) --target test_badge
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen \
		TSAN_OPTIONS="halt_on_error=1 suppressions=$(CURDIR)/tests/tsan/suppressions.txt" \
		ctest -L '^badge$$' --output-on-failure -j$(JOBS)

# libFuzzer targets, built with Clang and the sanitizers into a folder of their own: each runs
# SECONDS seconds on a working corpus that starts from its seeds, and a crash or a broken property
# fails the run, leaving the input that caused it next to the targets.
FUZZ_DIR := build-fuzz
FUZZ_TARGETS := fuzz_serialnumber fuzz_fontfile fuzz_fontlist fuzz_readback fuzz_picturepaste \
	fuzz_badgejson fuzz_picturefile fuzz_csvtable fuzz_messagetemplate fuzz_batchlog
SECONDS ?= 60
# libFuzzer's runtime comes with clang itself on some releases and in libclang-rt-<major>-dev on
# others; asked only once clang is there.
FUZZ_RUNTIME = $(shell [ -f "$$(clang++ -print-file-name=libclang_rt.fuzzer-$$(uname -m).a)" ] || \
	clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/libclang-rt-\1-dev/p')
# The font targets save files on every run: in memory, a save's sync costs no disk wait.
FUZZ_TMP := $(shell [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo /tmp)
fuzz-compiler: deps
	$(call install_missing,clang)

fuzz: fuzz-compiler
	$(call install_missing,$(FUZZ_RUNTIME))
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DGLOWTAG_FUZZ=ON -DGLOWTAG_BUILD_TESTS=OFF -DGLOWTAG_BUILD_BENCHMARKS=OFF
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target $(FUZZ_TARGETS)
	@for target in $(FUZZ_TARGETS); do \
		corpus=$(FUZZ_DIR)/corpus/$$target; \
		mkdir -p $$corpus && cp fuzz/corpus/$$target/* $$corpus/ && \
		if [ -d $(FUZZ_DIR)/fuzz/seeds/$$target ]; then cp $(FUZZ_DIR)/fuzz/seeds/$$target/* $$corpus/; fi; \
		echo "$$target: $(SECONDS) seconds"; \
		TMPDIR=$(FUZZ_TMP) QT_QPA_PLATFORM=offscreen ./$(FUZZ_DIR)/fuzz/$$target $$corpus \
			-max_total_time=$(SECONDS) -timeout=30 -artifact_prefix=$(FUZZ_DIR)/$$target- \
			-print_final_stats=1 < /dev/null 2> $(FUZZ_DIR)/$$target.log || \
			{ tail -n 40 $(FUZZ_DIR)/$$target.log; exit 1; }; \
		grep -h '^stat::number_of_executed_units' $(FUZZ_DIR)/$$target.log; \
	done

# Installs those of the packages named in $(1) that dpkg does not report as installed; `deps` for
# what building and testing need, the checking and packaging targets for their own tools, so that
# `make run` never pulls those in.
define install_missing
@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
if [ -n "$$missing" ]; then \
	echo "Installing:" $$missing; \
	$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q < /dev/null && \
	$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing < /dev/null; \
fi
endef

deps:
	$(call install_missing,$(PACKAGES))

# Lets the person at the seat open the badge without root; skipped where udev is absent.
UDEV_RULE := udev/70-glowtag.rules
UDEV_RULES_DIR := /etc/udev/rules.d
udev-rule:
	@if [ -d $(UDEV_RULES_DIR) ] && ! cmp -s $(UDEV_RULE) $(UDEV_RULES_DIR)/70-glowtag.rules; then \
		echo "Installing $(UDEV_RULES_DIR)/70-glowtag.rules"; \
		$(SUDO) install -m 644 $(UDEV_RULE) $(UDEV_RULES_DIR)/70-glowtag.rules && \
		{ $(SUDO) udevadm control --reload-rules && $(SUDO) udevadm trigger --subsystem-match=hidraw; } 2>/dev/null || true; \
	fi

# The Debian package, built in Release without the tests; lintian must find no error in it.
DEB_DIR := build-deb
DEB_TOOLS := dpkg-dev file lintian
# The compiler and linker flags of a Debian build, with every hardening option.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags
deb: deps
	$(call install_missing,$(DEB_TOOLS))
	cmake -S . -B $(DEB_DIR) -DCMAKE_BUILD_TYPE=Release -DGLOWTAG_BUILD_TESTS=OFF \
		-DGLOWTAG_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
		-DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) --get CPPFLAGS) $$($(DEB_FLAGS) --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) --get LDFLAGS)"
	cmake --build $(DEB_DIR) -j$(JOBS)
	rm -f $(DEB_DIR)/glowtag_*.deb
	cd $(DEB_DIR) && cpack -G DEB
	lintian $(DEB_DIR)/glowtag_*.deb

# The desktop entry and the AppStream metadata, validated as they are installed; needs no build.
DESKTOP_DIR := build-desktop
DESKTOP_TOOLS := desktop-file-utils appstream
check-desktop: deps
	$(call install_missing,$(DESKTOP_TOOLS))
	cmake -S . -B $(DESKTOP_DIR) -DGLOWTAG_BUILD_TESTS=OFF -DGLOWTAG_BUILD_BENCHMARKS=OFF
	rm -rf $(DESKTOP_DIR)/stage
	cmake --install $(DESKTOP_DIR) --component desktop --prefix $(DESKTOP_DIR)/stage/usr
	desktop-file-validate $(DESKTOP_DIR)/stage/usr/share/applications/*.desktop
	appstreamcli validate --no-net $(DESKTOP_DIR)/stage/usr/share/metainfo/*.metainfo.xml

# The C++ sources laid out as .clang-format says; builds nothing. Only tracked files count, so that
# build folders and generated sources stay out; a file deleted but not yet removed from git is
# skipped. Versions of clang-format lay some code out differently: CI's is Debian 12's, 14.
FORMAT_DIRS := src tests benchmarks fuzz tools
FORMAT_FILES := git ls-files -- $(foreach dir,$(FORMAT_DIRS),'$(dir)/*.cpp' '$(dir)/*.h')
format-check:
	$(call install_missing,clang-format)
	@clang-format --dump-config > /dev/null
	@files=$$($(FORMAT_FILES)) || exit 1; \
	unformatted=$$(for file in $$files; do \
		[ ! -f "$$file" ] || clang-format --dry-run --Werror "$$file" 2>/dev/null || echo "$$file"; \
	done); \
	if [ -n "$$unformatted" ]; then \
		echo "Not formatted as .clang-format says (make format rewrites them):"; \
		echo "$$unformatted" | sed 's/^/    /'; \
		exit 1; \
	fi

format:
	$(call install_missing,clang-format)
	@files=$$($(FORMAT_FILES)) || exit 1; \
	for file in $$files; do \
		[ ! -f "$$file" ] || clang-format -i "$$file" || exit 1; \
	done

clean:
	rm -rf build build-sanitize $(BENCH_DIR) $(TSAN_DIR) $(FUZZ_DIR) $(DEB_DIR) $(DESKTOP_DIR)
