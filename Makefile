# The whole set-up on a fresh Debian 12 machine: `make run` or `make test`.
BUILD_DIR ?= build
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)
HEADLESS = QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

.PHONY: all deps configure build run test lint lint-types bench fuzz screenshots translations install deb format clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/src/app/kelvara

test: build
	cd $(BUILD_DIR) && $(HEADLESS) ctest --output-on-failure -j$(JOBS)

# qmllint over qml/, with the native module's type data taken from the registered types.
lint: build
	cd $(BUILD_DIR) && $(HEADLESS) ctest -R tst_qmllint --output-on-failure

# The same type data beside the sources, where a plain `qmllint -U` run here finds it.
lint-types: build
	cd $(BUILD_DIR) && KELVARA_WRITE_TYPE_DATA=1 $(HEADLESS) ctest -R tst_qmllint

bench: build
	$(HEADLESS) $(BUILD_DIR)/bench/bench_schedulereader
	$(HEADLESS) $(BUILD_DIR)/bench/bench_startup
	$(HEADLESS) $(BUILD_DIR)/bench/bench_search
	$(HEADLESS) $(BUILD_DIR)/bench/bench_showntime
	$(HEADLESS) $(BUILD_DIR)/bench/bench_stationpage
	$(HEADLESS) $(BUILD_DIR)/bench/bench_distances
	$(HEADLESS) $(BUILD_DIR)/bench/bench_map
	$(HEADLESS) $(BUILD_DIR)/bench/bench_tune

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DKELVARA_FUZZ=ON -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzz_schedulereader fuzz_bodycheck
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/bodies
	cp tests/data/fuzz-seed-*.csv $(FUZZ_DIR)/corpus/
	cp tests/data/fuzz-seed-*.csv $(FUZZ_DIR)/bodies/
	$(FUZZ_DIR)/fuzz/fuzz_schedulereader -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  -rss_limit_mb=4096 $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/fuzz_bodycheck -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  -rss_limit_mb=4096 $(FUZZ_DIR)/bodies

screenshots: build
	bash scripts/screenshots.sh $(BUILD_DIR)

translations: configure
	cmake --build $(BUILD_DIR) --target translations

install: build
	cmake --install $(BUILD_DIR)

# kelvara_<version>_amd64.deb in the build folder, its dependencies worked out by dpkg-shlibdeps.
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

format:
	clang-format -i src/*/*.cpp src/*/*.h tests/*.cpp tests/*.h bench/*.cpp fuzz/*.cpp

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
