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
#   make format   clang-format the sources
#   make mutate   mutation testing of the pure code (for developers; minutes, not seconds)
#   make test-arch ARCH=arm64|armhf|ppc64el|s390x|riscv64|i386
#                 cross-build the pure layers, vexa_eval and their tests with Debian's cross
#                 compiler and run them under qemu-user in $(BUILD)-$(ARCH)/

BUILD        ?= build
PREFIX       ?= /usr/local
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS  ?=

# desktop-file-utils and appstream: the tests that validate the desktop entry and the
# metainfo are only registered where their validators are found. qt6-l10n-tools compiles the
# translations; fonts-droid-fallback draws the Chinese and Japanese ones.
BUILD_PACKAGES = cmake g++ make libgtest-dev libgmock-dev qt6-base-dev qt6-l10n-tools fonts-dejavu-core \
                 fonts-droid-fallback locales desktop-file-utils appstream
# The end-to-end suite: an X server, a window manager, a notification area, input and
# clipboard tools, the accessibility bus with its Python bindings, and screenshots.
# The Wayland suite adds weston (with Xwayland on the private Xvfb) and D-Bus bindings for its
# tray host.
TEST_PACKAGES  = xvfb openbox trayer xdotool xclip x11-utils dbus at-spi2-core python3-pyatspi \
                 python3-gi python3-dbus imagemagick weston qt6-wayland xwayland
BENCH_PACKAGES = libbenchmark-dev libmuparser-dev valgrind xvfb xdotool dbus-daemon
FUZZ_PACKAGES  = clang libclang-rt-14-dev
FORMAT_PACKAGES = clang-format
# The package's build dependencies are those of debian/control, installed from there.
PACKAGE_PACKAGES = debhelper devscripts dpkg-dev lintian
MUTATE_PACKAGES = python3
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

SUDO = $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all run test test-arch bench fuzz mutate install uninstall package format configure deps test-deps bench-deps fuzz-deps format-deps package-deps mutate-deps clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# Installs the Debian packages of $(1) that dpkg does not report as installed.
define apt_install
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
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

mutate-deps: deps
	$(call apt_install,$(MUTATE_PACKAGES))

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target vexa_calc
	$(BUILD)/bin/vexa_calc

# The end-to-end tests are registered when CMake finds their tools, so those come first.
test: test-deps configure
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: bench-deps
	@[ -f $(BUILD)-bench/CMakeCache.txt ] || cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DVEXA_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	bench/run.sh $(BUILD)-bench

fuzz: fuzz-deps
	@[ -f $(BUILD)-fuzz/CMakeCache.txt ] || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DVEXA_FUZZ=ON -DVEXA_GUI=OFF -DBUILD_TESTING=OFF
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
# It builds the source package too, so that lintian checks debian/ as well as the .debs.
PACKAGE_DIR = $(BUILD)/package
package: package-deps
	rm -rf $(PACKAGE_DIR) && mkdir -p $(PACKAGE_DIR)/vexa-calc
	if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then \
	  git ls-files -z --cached --others --exclude-standard | tar -c --null --ignore-failed-read -T - -f -; \
	else \
	  tar -c --exclude-vcs --exclude='./$(BUILD)*' --exclude='./obj-*' -f - .; \
	fi | tar -x -C $(PACKAGE_DIR)/vexa-calc
	cd $(PACKAGE_DIR)/vexa-calc && dpkg-checkbuilddeps 2> /dev/null || \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./
	cd $(PACKAGE_DIR)/vexa-calc && dpkg-buildpackage -us -uc -j$(JOBS)
	lintian --fail-on error,warning $(PACKAGE_DIR)/vexa-calc_*.changes

format: format-deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-release $(BUILD)-mutate
