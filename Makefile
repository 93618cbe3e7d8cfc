# HAVLO: `make run` builds and starts the game, `make test` builds and passes
# every test. Both install the Debian packages they need when missing.

BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
APT := $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q

RUN_PACKAGES := cmake ninja-build g++ qt6-base-dev libgl-dev
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libbenchmark-dev clang libclang-rt-14-dev \
	xvfb xauth dbus dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0 appstream desktop-file-utils dpkg-dev file metacity xdotool x11-utils
PACKAGE_PACKAGES := $(RUN_PACKAGES) dpkg-dev file

# Installs the packages of $(1) that are not installed yet.
define ensure_packages
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(APT) update && $(APT) install $$missing; \
	fi
endef

.PHONY: run test build deps-run deps-test deps-package configure sanitize fuzz package clean

deps-run:
	$(call ensure_packages,$(RUN_PACKAGES))

deps-test:
	$(call ensure_packages,$(TEST_PACKAGES))

deps-package:
	$(call ensure_packages,$(PACKAGE_PACKAGES))

configure:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR)

run: deps-run build
	$(BUILD_DIR)/app/havlo

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHAVLO_SANITIZE=ON
	cmake --build $(ASAN_DIR)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j2

# A short run of each number-text fuzzer; FUZZ_SECONDS=3600 for a long one.
fuzz:
	fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Debian package of a release build: $(PACKAGE_DIR)/havlo_<version>_<arch>.deb.
package: deps-package
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(PACKAGE_DIR)
	cd $(PACKAGE_DIR) && cpack
	@ls $(PACKAGE_DIR)/havlo_*.deb

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
