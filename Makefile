# Front door only: installs what is missing, then hands over to CMake.
#   make run      build the calculator and start it
#   make test     build everything and run every test, headless
#   make bench    build and run the benchmarks
#   make fuzz     build the libFuzzer targets with clang (FUZZ_SECONDS per target)
#   make install  install under PREFIX (default /usr/local)
#   make package  build a Debian package with CPack
#   make format   clang-format the sources

BUILD        ?= build
PREFIX       ?= /usr/local
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS  ?=

# desktop-file-utils and appstream: the tests that validate the desktop entry and the
# metainfo are only registered where their validators are found.
BUILD_PACKAGES = cmake g++ make libgtest-dev libgmock-dev qt6-base-dev fonts-dejavu-core locales \
                 desktop-file-utils appstream
# The Wayland end-to-end suite: weston (with Xwayland) on a private Xvfb, the session and
# accessibility buses, and Debian's Python bindings it reads them with. Its test is only
# registered where all of these are found.
TEST_PACKAGES = weston qt6-wayland xwayland xvfb xdotool x11-utils xclip imagemagick dbus \
                at-spi2-core python3-pyatspi python3-dbus python3-gi
BENCH_PACKAGES = libbenchmark-dev libmuparser-dev valgrind xvfb xdotool x11-utils
FUZZ_PACKAGES  = clang libclang-rt-14-dev
FORMAT_PACKAGES = clang-format
# dpkg-shlibdeps and file let CPack read the package's dependencies off the programs.
PACKAGE_PACKAGES = dpkg-dev file

SUDO = $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all run test bench fuzz install package format configure deps test-deps bench-deps fuzz-deps format-deps package-deps clean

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

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target vexa_calc
	$(BUILD)/bin/vexa_calc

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

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

package: package-deps all
	cd $(BUILD) && cpack -G DEB

format: format-deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
