# HAVLO: `make run` builds and starts the game, `make test` builds and passes
# every test. Both install the Debian packages they need when missing.

BUILD_DIR ?= build
RUN_DIR ?= build-run
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
APT := $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q

RUN_PACKAGES := cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev \
	qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev clang libclang-rt-dev \
	xvfb xauth dbus dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0 appstream desktop-file-utils dpkg-dev file \
	openbox metacity xdotool x11-utils x11-xserver-utils weston qt6-wayland \
	orca speech-dispatcher locales
# KDE's window manager for the tests, without the desktop it recommends.
TEST_PACKAGES_ALONE := kwin-x11 kwin-style-breeze
PACKAGE_PACKAGES := $(RUN_PACKAGES) dpkg-dev file
PACKAGE_CHECK_PACKAGES := lintian piuparts debootstrap

# `make windows` cross-builds the game for 64-bit Windows with Debian's MinGW-w64
# and a Qt built once from Debian's own Qt source into WINDOWS_QT (by default
# /var/cache/havlo-windows/qt-<version>), and makes the zip and the installer
# in WINDOWS_DIR; `make test-windows` runs the tests and the road under Wine.
WINDOWS_DIR ?= build-windows
WINDOWS_QT ?=
WINDOWS_PACKAGES := cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
	g++-mingw-w64-x86-64-posix googletest dpkg-dev imagemagick nsis zip
WINDOWS_TEST_PACKAGES := wine wine64 fonts-wine xvfb xauth openbox xdotool x11-utils python3

# `make package-check` judges the package in a clean Debian root of this
# machine's own release (bookworm on Debian 12, trixie on Debian 13, forky on
# testing) made from this mirror, or from the base tarball when it is there
# (it is saved there first).
DEBIAN_MIRROR ?= $(shell tools/apt-mirror.sh $(DEBIAN_SUITE))
DEBIAN_SUITE ?= $(shell . /etc/os-release && echo $$VERSION_CODENAME)
BASE_TARBALL ?= /var/cache/havlo-pristine/$(DEBIAN_SUITE)-minbase.tar.gz
# piuparts's root trusts the dates of the suite's Release files as this
# machine's apt does (a mirror may serve testing past its Valid-Until date).
VALID_UNTIL := $(if $(filter v='false',$(shell apt-config shell v Acquire::Check-Valid-Until/b)),--no-check-valid-until)

# Installs the packages of $(1) that are not installed yet, with apt-get's
# further options $(2).
define ensure_packages
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(APT) update && $(APT) install $(2) $$missing; \
	fi
endef

.PHONY: run test build deps-run deps-test deps-package deps-package-check configure sanitize fuzz package package-check clean \
	windows test-windows deps-windows deps-windows-test

deps-run:
	$(call ensure_packages,$(RUN_PACKAGES))

deps-test:
	$(call ensure_packages,$(TEST_PACKAGES))
	$(call ensure_packages,$(TEST_PACKAGES_ALONE),--no-install-recommends)

deps-package:
	$(call ensure_packages,$(PACKAGE_PACKAGES))

deps-package-check:
	$(call ensure_packages,$(PACKAGE_CHECK_PACKAGES))

deps-windows:
	$(call ensure_packages,$(WINDOWS_PACKAGES))

deps-windows-test:
	$(call ensure_packages,$(WINDOWS_TEST_PACKAGES))

# The test command's builds treat every warning as an error: GCC here, Clang
# in the sanitizer build and the fuzzers, so that both compilers see all of it.
configure:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DHAVLO_WERROR=ON

build: configure
	cmake --build $(BUILD_DIR)

# The game alone, in its own folder: no tests, so none of their packages.
run: deps-run
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF -DHAVLO_BENCHMARKS=OFF
	cmake --build $(RUN_DIR) --target havlo
	$(RUN_DIR)/app/havlo

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHAVLO_SANITIZE=ON -DHAVLO_WERROR=ON \
		-DCMAKE_CXX_COMPILER=clang++
	cmake --build $(ASAN_DIR)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j2

# A short run of each number-text fuzzer; FUZZ_SECONDS=3600 for a long one.
fuzz:
	fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Debian package of a release build: $(PACKAGE_DIR)/havlo_<version>_<arch>.deb.
# It is reproducible: every date in it (the resources' in the program, the
# archive's) is the last commit's, or the change log's top entry's in a copy
# without git, as Debian's reproducible builds ask (tools/check-reproducible.sh).
package: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
	date -d "$$(sed -n 's/^ -- .*>  //p' data/debian/changelog | head -n 1)" +%s)
package: deps-package
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(PACKAGE_DIR)
	cd $(PACKAGE_DIR) && cpack
	@ls $(PACKAGE_DIR)/havlo_*.deb

# Debian's judgement of the package (DEB=… for one made elsewhere): lintian,
# then piuparts installing, removing and purging it in a clean root.
package-check: deps-package-check $(if $(DEB),,package)
	deb=$${DEB:-$$(ls $(PACKAGE_DIR)/havlo_*.deb)}; \
	lintian --fail-on error,warning --display-info "$$deb" && \
	if [ -f $(BASE_TARBALL) ]; then base="--basetgz=$(BASE_TARBALL)"; \
	else $(SUDO) mkdir -p $(dir $(BASE_TARBALL)); base="--save=$(BASE_TARBALL)"; fi; \
	$(SUDO) piuparts "$$base" $(VALID_UNTIL) --distribution=$(DEBIAN_SUITE) --mirror="$(DEBIAN_MIRROR) main" "$$deb"

# The game for Windows: $(WINDOWS_DIR)/HAVLO-<version>-win64.zip and
# HAVLO-<version>-setup.exe, reproducible as the Debian package is.
windows: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
	date -d "$$(sed -n 's/^ -- .*>  //p' data/debian/changelog | head -n 1)" +%s)
windows: deps-windows
	qt=$$(tools/windows-qt.sh $(WINDOWS_QT)) && \
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DHAVLO_WERROR=ON \
		-DCMAKE_TOOLCHAIN_FILE=cmake/windows-x86_64.cmake -DHAVLO_QT_WINDOWS=$$qt -DCMAKE_PREFIX_PATH=$$qt \
		-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
	cmake --build $(WINDOWS_DIR)
	tools/windows-package.sh $(WINDOWS_DIR)

# The core, start-up, screen and monkey tests under Wine, the road of the
# game in English and Danish, and the installer in a fresh Wine prefix.
test-windows: deps-windows-test windows
	tools/windows-test.sh $(WINDOWS_DIR)

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) $(WINDOWS_DIR)
