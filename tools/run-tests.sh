#!/usr/bin/env bash
# Installs the packages, checks the formatting, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, with a short fuzzing run of the JSON reader and
# of the insurer's return-file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# Every C++ file as the project's .clang-format has it: checked while CMake configures the build,
# each on a core of its own (both take some 10 s), and waited for before the build starts.
bash tools/check-format.sh &
format=$!
# A new build folder is built with clang, which compiles the sanitizer build in less than half
# the processor time g++ takes; a folder configured before keeps its compiler (CC and CXX count
# only when the folder is made).
if [ ! -f build/test/CMakeCache.txt ] && command -v clang++-14 >/dev/null; then
    export CC=clang-14 CXX=clang++-14
fi
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUNTA_SANITIZE=ON -DZUNTA_TESTS=ON >/dev/null
wait "$format"
# As many compiles at once as there are cores: ninja's default of two more only time-slices
# compiles of a few hundred megabytes each (a clean build on 2 cores took 389 s so, 374 s so).
cmake --build build/test -j "$(nproc)"
# A short fuzzing run of the two readers: the clang build holds their fuzz targets, whose run is
# a CTest entry of each (tests/fuzz/CMakeLists.txt); a g++ one leaves them to a clang build of
# their own in build/fuzz, run here.
if [ ! -d build/test/tests/fuzz ]; then
    bash tools/run-fuzz.sh -runs=20000
fi
# The clerk's seeded scripts play, beside seed 0, a seed no landing has played before: the
# commit's count of commits (from its hash where the clone holds only part of the history; none
# where there is no git).
if landing=$(git rev-list --count HEAD 2>/dev/null); then
    if [ "$(git rev-parse --is-shallow-repository 2>/dev/null)" = true ]; then
        landing=$((16#$(git rev-parse --short=7 HEAD)))
    fi
    export ZUNTA_CLERK_LANDING_SEED=$landing
    echo "The clerk's scripts play seeds 0 and $landing."
fi
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
