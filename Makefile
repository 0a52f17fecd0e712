# Kalundo's front door: `make play` to play, `make test` to run the tests.
# Each target first installs the Debian packages it needs that are missing.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

# What building the game needs, what building its tests and benchmarks needs
# besides, and what the window and sound tests need.
GAME_PACKAGES  = cmake g++ make pkg-config libsdl2-dev libpipewire-0.3-dev gettext
BUILD_PACKAGES = $(GAME_PACKAGES) libpng-dev libgtest-dev libbenchmark-dev libxdamage-dev
TEST_PACKAGES  = xvfb xdotool imagemagick time desktop-file-utils appstream man-db \
                 pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon procps locales python3
# What making and checking the Debian package needs besides building.
DEB_PACKAGES   = dpkg-dev file lintian desktop-file-utils appstream man-db

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Two targets run side by side (make -j) wait for each other's installs.
APT_WAIT = -o DPkg::Lock::Timeout=600

# Installs what is missing of $(1) (tools/missing_packages.sh); nothing when
# all are present.
define install_packages
	@missing=$$(tools/missing_packages.sh $(1)); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get $(APT_WAIT) install -y $$missing || \
	  { $(SUDO) apt-get $(APT_WAIT) update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get $(APT_WAIT) install -y $$missing; }; \
	fi
endef

.PHONY: play test test-asan bench deps test-deps build build-asan clean golden

play: build
	cd data && ../$(BUILD)/kalundo

test: test-deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: test-deps build-asan
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Rewrites the golden screens in tests/golden/ from today's game, for an
# intended change of the picture (see HACKING.md); prints each file it rewrote.
golden: build
	KALUNDO_UPDATE_GOLDEN=1 $(BUILD)/kalundo_tests --gtest_filter='Golden.*'
	git status --short tests/golden

bench: build
	cmake --build $(BUILD) --target kalundo-bench -j $(JOBS)
	$(BUILD)/kalundo-bench

deps:
	$(call install_packages,$(BUILD_PACKAGES))

# Brings the catalogues po/*.po up to date with the messages of the sources
# (new messages untranslated, changed ones marked fuzzy), for a translator.
.PHONY: po
po: build
	cmake --build $(BUILD) --target kalundo-po-update

test-deps:
	$(call install_packages,$(TEST_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DKALUNDO_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DKALUNDO_WERROR=ON -DKALUNDO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD) $(PACKAGER_BUILD)-* $(WEB_BUILD)

# The fuzz targets under libFuzzer with AddressSanitizer and UBSan, built by
# CMake with clang into $(FUZZ_BUILD) (tests/fuzz/fuzz.cmake): the bitmap
# loader, the word-list reader (with the secret's draw and mask) and the key
# labels' reader (with the keyboard's drawing). Each runs for a third of
# FUZZ_SECONDS from its seed files in tests/fuzz/*_seeds, trying inputs up to
# its -max_len from the start (-len_control=0: libFuzzer's default creeps up
# from short inputs and stays under 2 KB for minutes); new inputs it finds
# are kept in $(FUZZ_BUILD)/NAME-corpus for the next run, an input that fails
# in $(FUZZ_BUILD)/crash-*. The text readers run in a scratch folder of their
# own, so every folder is given as an absolute path.
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_PACKAGES  = clang libclang-rt-14-dev
FUZZ_RUN = -max_total_time=$$(( $(FUZZ_SECONDS) / 3 )) -len_control=0 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=$(abspath $(FUZZ_BUILD))/
# Each target with its longest input in bytes, and its own options: the
# bitmap loader's error stop prints its message for nearly every input, so
# that target's stderr is closed (-close_fd_mask=2; the sanitizers' and
# libFuzzer's reports still come through).
FUZZ_TARGETS = bitmap:40000:-close_fd_mask=2 word_lists:20000 alpha:200

.PHONY: fuzz
fuzz: deps
	$(call install_packages,$(FUZZ_PACKAGES))
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g" -DCMAKE_C_FLAGS="-O1 -g" \
	  -DKALUNDO_FUZZ=ON -DBUILD_TESTING=OFF -DKALUNDO_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@set -e; for target in $(FUZZ_TARGETS); do \
	  name=$${target%%:*}; rest=$${target#*:}; max_len=$${rest%%:*}; options=$${rest#$$max_len}; \
	  mkdir -p $(FUZZ_BUILD)/$$name-corpus; echo "== $${name}_fuzz"; \
	  $(FUZZ_BUILD)/$${name}_fuzz $(FUZZ_RUN) -max_len=$$max_len $${options#:} \
	    $(abspath $(FUZZ_BUILD))/$$name-corpus $(abspath tests/fuzz)/$${name}_seeds; \
	done

# The Debian package kalundo_<version>_<arch>.deb in the project root, built
# as Debian builds packages (its compiler and linker flags, all hardening, the
# /usr prefix), then checked by lintian, which must find no error. It is
# configured without the tests, with GoogleTest, Google Benchmark and libpng
# hidden from CMake (a find_package of any would fail; without one, CMake
# would warn that the settings went unused), so a packager's build that has
# none of them is checked with it.
# The same sources give the same bytes in any folder and under any umask:
# the date of every file is that of the last commit (tools/source_date.sh:
# in a tarball's sources, the commit it was made from; elsewhere, the top
# entry of NEWS.md), the source folder is mapped to "." in the program
# (Debian's reproducible flags), the install rules give every file its mode,
# and CPack runs under umask 022, which gives the folders and the package's
# own members theirs. `make deb-twice` checks it.
DEB_BUILD ?= build-deb
DEB_FLAGS  = DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=+all" dpkg-buildflags --get
SOURCE_DATE_EPOCH ?= $(shell tools/source_date.sh)
# Debian's compiler and linker flags handed to a cmake configure.
DEB_CMAKE_FLAGS = -DCMAKE_C_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"

# The builds packagers make, each from scratch and with warnings as errors, to
# keep them clean: -O3 (Release), -Os (MinSizeRel) and Debian's own flags (all
# targets, the tests too). The -O2 -g build is `make build`.
PACKAGER_BUILD ?= build-packager

.PHONY: packager-builds
packager-builds: deps
	$(call install_packages,dpkg-dev)
	@for type in Release MinSizeRel; do \
	  echo "== $$type"; rm -rf $(PACKAGER_BUILD)-$$type; \
	  cmake -S . -B $(PACKAGER_BUILD)-$$type -DCMAKE_BUILD_TYPE=$$type -DKALUNDO_WERROR=ON >/dev/null && \
	  cmake --build $(PACKAGER_BUILD)-$$type -j $(JOBS) >$(PACKAGER_BUILD)-$$type/build.log 2>&1 || \
	  { grep -E -A3 'error|warning' $(PACKAGER_BUILD)-$$type/build.log | head -40; exit 1; }; \
	done
	@echo "== dpkg-buildflags"; rm -rf $(PACKAGER_BUILD)-dpkg
	@cmake -S . -B $(PACKAGER_BUILD)-dpkg -DCMAKE_BUILD_TYPE=None -DKALUNDO_WERROR=ON \
	  $(DEB_CMAKE_FLAGS) >/dev/null && \
	  cmake --build $(PACKAGER_BUILD)-dpkg -j $(JOBS) >$(PACKAGER_BUILD)-dpkg/build.log 2>&1 || \
	  { grep -E -A3 'error|warning' $(PACKAGER_BUILD)-dpkg/build.log | head -40; exit 1; }
	@echo "all packager builds are clean"

.PHONY: deb deb-twice
deb:
	$(call install_packages,$(GAME_PACKAGES) $(DEB_PACKAGES))
	cmake --no-warn-unused-cli -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	  $(DEB_CMAKE_FLAGS) -DKALUNDO_WERROR=ON \
	  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
	  -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/kalundo_*.deb
	cd $(DEB_BUILD) && umask 022 && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack -G DEB
	cp $(DEB_BUILD)/kalundo_*.deb .
	lintian --fail-on error $(DEB_BUILD)/kalundo_*.deb

deb-twice:
	JOBS=$(JOBS) tools/deb_twice.sh

# The source tarball kalundo-<version>.tar.gz from the last commit
# (tools/dist.sh), the same bytes from any clone; `make dist-check` makes it
# twice and from a second clone, builds and tests it outside git without a
# network, and makes the Debian package from it and from a clone, which must
# be the same (tools/dist_check.sh).
.PHONY: dist dist-check
dist:
	tools/dist.sh

dist-check: deps test-deps
	$(call install_packages,$(DEB_PACKAGES))
	JOBS=$(JOBS) tools/dist_check.sh

# The game in the browser: built with emscripten into $(WEB_BUILD), served
# on 127.0.0.1 by `make play-web`, tested in headless Chromium by `make
# test-web` (with puppeteer-core and pngjs from npm, pinned by
# tests/web/package-lock.json, installed into $(WEB_BUILD)/npm). Node.js
# comes with emscripten; npm is installed when the machine has none.
WEB_BUILD         ?= build-web
WEB_PORT          ?= 8640
WEB_PACKAGES       = emscripten g++ cmake make gettext terser
WEB_TEST_PACKAGES  = chromium
# emscripten's own tools find their JavaScript modules here.
EMSDK_ENV          = NODE_PATH=/usr/share/nodejs

.PHONY: web site play-web test-web web-deps
web-deps:
	$(call install_packages,$(WEB_PACKAGES))

# The glyph encoder runs while building, so the build makes it for this
# machine (tools/tools.cmake).
web: web-deps
	$(EMSDK_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel -DKALUNDO_WERROR=ON
	$(EMSDK_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# One folder for any static host, $(WEB_BUILD)/site: the page's files, its
# manifest, service worker and icons, with gzip (by zopfli) and brotli copies
# beside the large files. `make play-web` serves it as a host would, compressed.
site:
	$(call install_packages,brotli zopfli)
	$(MAKE) --no-print-directory web
	$(EMSDK_ENV) cmake --build $(WEB_BUILD) --target kalundo-site

play-web: site
	node web/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

test-web: build site
	$(call install_packages,$(WEB_TEST_PACKAGES))
	@command -v npm >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get $(APT_WAIT) install -y npm
	mkdir -p $(WEB_BUILD)/npm
	cp tests/web/package.json tests/web/package-lock.json $(WEB_BUILD)/npm/
	cd $(WEB_BUILD)/npm && npm ci --no-audit --no-fund --ignore-scripts --update-notifier=false
	KALUNDO_WEB=$(abspath $(WEB_BUILD)) KALUNDO_SITE=$(abspath $(WEB_BUILD))/site KALUNDO_SIM=$(abspath $(BUILD))/kalundo-sim \
	  KALUNDO_TONES=$(abspath $(BUILD))/kalundo-tones KALUNDO_LISTS=$(abspath $(BUILD))/kalundo-lists \
	  KALUNDO_DATA=$(abspath data) \
	  KALUNDO_NPM_DIR=$(abspath $(WEB_BUILD))/npm WORK=$(abspath $(WEB_BUILD))/test-work \
	  timeout 600 node --test --test-concurrency=1 tests/web/
