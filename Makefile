# SPDX-License-Identifier: MIT
# Front door only: installs what is missing, then hands over to CMake.
#   make run      build the calculator and start it
#   make test     build everything and run every test, headless
#   make bench    build and run the benchmarks
#   make fuzz     build the libFuzzer targets with clang (FUZZ_SECONDS per target)
#   make install    build a stripped release in build-release/ and install it under PREFIX
#                   (default /usr/local); DESTDIR=... stages it for packagers
#   make uninstall  remove what the last make install installed
#   make package    build the Debian package from debian/ in build/package/, then lintian it
#   make test-release RELEASE=trixie|sid|bookworm
#                   as root: make run, make test and make package in a fresh minimal chroot
#                   of that Debian release, as a newcomer meets them (.ci/test-release)
#   make format   clang-format the sources
#   make mutate   mutation testing, each mutant against the suite it needs (for developers; long)
#   make test-arch ARCH=arm64|armhf|ppc64el|s390x|riscv64|i386
#                 cross-build the pure layers, vexa_eval and their tests with Debian's cross
#                 compiler and run them under qemu-user in $(BUILD)-$(ARCH)/
#   make test-windows
#                 the same with Debian's MinGW-w64 compiler, run under Wine in $(BUILD)-windows/

BUILD        ?= build
PREFIX       ?= /usr/local
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS  ?=

# desktop-file-utils and appstream: the tests that validate the desktop entry and the
# metainfo are only registered where their validators are found. qt6-l10n-tools compiles the
# translations; fonts-droid-fallback draws the Chinese and Japanese ones, and fonts-liberation
# the serif that the About box's lines are measured in; fontconfig names each language's font,
# and the Noto fonts draw Arabic, Hebrew, Hindi, Korean and Japanese.
BUILD_PACKAGES = cmake g++ make libgtest-dev libgmock-dev qt6-base-dev qt6-l10n-tools fonts-dejavu-core \
                 fonts-droid-fallback fonts-liberation locales desktop-file-utils appstream libfontconfig-dev \
                 fonts-noto-core fonts-noto-cjk
# The end-to-end suite: an X server, a window manager, a notification area (trayer where the
# release has it, else stalonetray: a/b installs the first the release offers), input and
# clipboard tools, the accessibility bus with its Python bindings, and screenshots.
# The Wayland suite adds weston (with Xwayland on the private Xvfb) and D-Bus bindings for its
# tray host, sway with waybar (sway brings swaybar) for the desktop's own panels, mutter, and
# kwin with its Breeze title bars.
TEST_PACKAGES  = xvfb openbox trayer/stalonetray xdotool xclip x11-utils dbus at-spi2-core python3-pyatspi \
                 python3-gi python3-dbus imagemagick weston qt6-wayland xwayland sway waybar \
                 mutter kwin-wayland kwin-style-breeze
# The screen-reader suite: Orca, speaking through speech-dispatcher's dummy output module.
TEST_PACKAGES += orca speech-dispatcher
# Input methods the expression box is typed through (tests/im): IBus with a Japanese and a
# Chinese engine, and Fcitx 5 with the same and its Qt 6 plugin.
TEST_PACKAGES += ibus ibus-anthy ibus-libpinyin fcitx5 fcitx5-anthy fcitx5-chinese-addons fcitx5-frontend-qt6
BENCH_PACKAGES = libbenchmark-dev libmuparser-dev valgrind xvfb xdotool dbus-daemon
FUZZ_PACKAGES  = clang libclang-rt-dev
FORMAT_PACKAGES = clang-format
# The package's build dependencies are those of debian/control, installed from there.
PACKAGE_PACKAGES = debhelper devscripts dpkg-dev lintian
MUTATE_PACKAGES = python3
# .ci/run compiles every tree through ccache.
CI_PACKAGES = ccache
# test-arch: the cross compiler of ARCH, the emulator, and GoogleTest's sources.
ARCH ?= arm64
ARCH_TRIPLET = $(or $(ARCH_TRIPLET_$(ARCH)),$(error ARCH must be arm64, armhf, ppc64el, s390x, riscv64 or i386))
ARCH_TRIPLET_arm64 = aarch64-linux-gnu
ARCH_TRIPLET_armhf = arm-linux-gnueabihf
ARCH_TRIPLET_ppc64el = powerpc64le-linux-gnu
ARCH_TRIPLET_s390x = s390x-linux-gnu
ARCH_TRIPLET_riscv64 = riscv64-linux-gnu
ARCH_TRIPLET_i386 = i686-linux-gnu
ARCH_PACKAGES = cmake make googletest qemu-user g++-$(ARCH_TRIPLET)
# test-windows: the MinGW-w64 compiler for 64-bit Windows with POSIX threads, and Wine.
WINDOWS_PACKAGES = cmake make googletest g++-mingw-w64-x86-64-posix wine wine64

# Root installs itself, anyone else through sudo; without either, the missing packages are
# named with the command that installs them, and make stops.
SUDO = $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
need_root = if [ -n "$(SUDO)" ] && ! command -v sudo > /dev/null; then \
  echo "Missing Debian packages:$(1); install them as root with: $(2)" >&2; exit 1; fi

.PHONY: all run test bench fuzz mutate install uninstall package test-release test-arch test-windows format configure deps test-deps bench-deps fuzz-deps format-deps package-deps mutate-deps clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# Installs the Debian packages of $(1) that dpkg does not report as installed; of a/b, the
# first that apt offers unless one of them is installed.
define apt_install
	@missing=""; for alts in $(1); do \
	  found=""; for p in $$(echo "$$alts" | tr / ' '); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' && found=$$p; \
	  done; \
	  [ -n "$$found" ] || missing="$$missing $$alts"; \
	done; \
	[ -z "$$missing" ] && exit 0; \
	pick() { for alts in $$missing; do \
	    chosen=$${alts%%/*}; \
	    for p in $$(echo "$$alts" | tr / ' '); do \
	      if apt-cache policy $$p 2>/dev/null | grep -q 'Candidate: [0-9]'; then chosen=$$p; break; fi; \
	    done; \
	    printf ' %s' $$chosen; \
	  done; }; \
	packages=$$(pick); \
	$(call need_root,$$packages,apt-get update && apt-get install$$packages); \
	echo "Installing:$$packages"; \
	$(SUDO) apt-get update -qq && packages=$$(pick) && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$packages
endef

deps:
	$(call apt_install,$(BUILD_PACKAGES))

test-deps: deps
	$(call apt_install,$(TEST_PACKAGES))

bench-deps: deps
	$(call apt_install,$(BENCH_PACKAGES))

fuzz-deps: deps
	$(call apt_install,$(FUZZ_PACKAGES))

format-deps:
	$(call apt_install,$(FORMAT_PACKAGES))

package-deps: deps
	$(call apt_install,$(PACKAGE_PACKAGES))

# The end-to-end suites' tools too: a mutant of the windows' code meets those suites.
mutate-deps: test-deps
	$(call apt_install,$(MUTATE_PACKAGES))

.PHONY: ci-deps
ci-deps:
	$(call apt_install,$(CI_PACKAGES))

# CMake runs every time (here and for bench and fuzz), cheap on a configured tree: tools
# installed since the last run are found (a tool not found is looked for again) and CMAKE_FLAGS
# always counts. make test asks for the end-to-end suites it has just installed the tools of,
# so a suite that still cannot be registered stops the configure with what it misses instead
# of leaving it out.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX)
configure: deps
	$(CONFIGURE) -DVEXA_REQUIRE_E2E=OFF $(CMAKE_FLAGS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target vexa_calc
	$(BUILD)/bin/vexa_calc

test: test-deps
	$(CONFIGURE) -DVEXA_REQUIRE_E2E=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: bench-deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=ON -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS)
	bench/run.sh $(BUILD)-bench

fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DVEXA_FUZZ=ON -DVEXA_GUI=OFF -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# Release, as CI's pure build; only what the tests need is built, and ctest runs every
# program through qemu with the cross C library (cmake/CrossToolchain.cmake).
test-arch:
	$(call apt_install,$(ARCH_PACKAGES))
	@[ -f $(BUILD)-$(ARCH)/CMakeCache.txt ] || cmake -S . -B $(BUILD)-$(ARCH) -DCMAKE_TOOLCHAIN_FILE=cmake/CrossToolchain.cmake \
	  -DVEXA_ARCH=$(ARCH) -DVEXA_GUI=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)-$(ARCH) -j $(JOBS)
	ctest --test-dir $(BUILD)-$(ARCH) --output-on-failure -j $(JOBS)

# Wine keeps its prefix in the build directory (cmake/MinGWToolchain.cmake); it needs no display.
test-windows:
	$(call apt_install,$(WINDOWS_PACKAGES))
	@[ -f $(BUILD)-windows/CMakeCache.txt ] || cmake -S . -B $(BUILD)-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGWToolchain.cmake \
	  -DVEXA_GUI=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)-windows -j $(JOBS)
	@# The prefix is made once before the tests: programs started side by side on a prefix
	@# that does not exist yet race to create it, and one loses its server.
	WINEPREFIX=$(abspath $(BUILD)-windows)/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= DISPLAY= wineboot --init
	ctest --test-dir $(BUILD)-windows --output-on-failure -j $(JOBS)

# Each mutant of mutate/mutants.txt in turn, in a scratch copy under $(BUILD)-mutate/.
mutate: mutate-deps
	JOBS=$(JOBS) python3 mutate/run.py $(BUILD)-mutate

# A build of its own: Release and without the tests, so the installed programs are those a
# user runs, not the test build's; --strip drops their symbols.
install: deps
	cmake -S . -B $(BUILD)-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)
	cmake --build $(BUILD)-release -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)-release --strip

# Reads build-release/install_manifest.txt; a staged install takes the same DESTDIR.
uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD)-release --target uninstall

# dpkg-buildpackage writes its results beside the source tree, so it runs on a copy of the
# tree (the files git knows, or every file outside the build directories) in build/package/.
# It builds the source package too, so that lintian checks debian/ as well as the .debs;
# pedantic and informational tags are shown, errors and warnings fail, but for
# newer-standards-version: an older release's lintian does not know the current policy yet.
PACKAGE_DIR = $(BUILD)/package
package: package-deps
	rm -rf $(PACKAGE_DIR) && mkdir -p $(PACKAGE_DIR)/vexa-calc
	if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then \
	  git ls-files -z --cached --others --exclude-standard | tar -c --null --ignore-failed-read -T - -f -; \
	else \
	  tar -c --exclude-vcs --exclude='./$(BUILD)*' --exclude='./obj-*' -f - .; \
	fi | tar -x -C $(PACKAGE_DIR)/vexa-calc
	@cd $(PACKAGE_DIR)/vexa-calc && if ! unmet=$$(dpkg-checkbuilddeps 2>&1); then \
	  unmet=$$(echo "$$unmet" | sed 's/.*: [Uu]nmet build dependencies://'); \
	  $(call need_root,$$unmet,apt-get build-dep ./ in $(PACKAGE_DIR)/vexa-calc); \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./; \
	fi
	cd $(PACKAGE_DIR)/vexa-calc && dpkg-buildpackage -us -uc -j$(JOBS)
	lintian --info --pedantic --fail-on error,warning --suppress-tags newer-standards-version \
	  $(PACKAGE_DIR)/vexa-calc_*.changes

# The README's commands in a fresh minimal chroot of RELEASE; CI runs it for trixie.
RELEASE ?= trixie
test-release:
	JOBS=$(JOBS) .ci/test-release $(RELEASE) $(abspath $(BUILD))/chroot-$(RELEASE)

format: format-deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-release $(BUILD)-mutate
