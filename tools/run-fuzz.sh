#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them one after the other: the JSON reader from the seed pages of tests/fuzz/corpus, then the
# insurer's return-file reader from the seed files of tests/fuzz/corpus-tit. The options apply to
# each run.
#
#   tools/run-fuzz.sh                         20000 inputs each
#   tools/run-fuzz.sh -max_total_time=600     ten minutes each
#   tools/run-fuzz.sh -runs=1000000 -jobs=4   any other libFuzzer options
#
# The targets are built in build/fuzz, where every library is optimised and instrumented for
# coverage (for long runs), or, with ZUNTA_FUZZ_BUILD naming a clang sanitizer test build, in that
# build, where each target instruments only the readers it explores (the test command runs them
# there as CTest entries of their own, 20000 inputs each).
# New inputs the fuzzer keeps go to <build>/corpus and <build>/corpus-tit, never into the
# repository; a crashing input is written to <build>/artifacts and the script fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZUNTA_FUZZ_BUILD:-$root/build/fuzz}"
# A test build holds its own fuzz targets, configured with it; any other folder is configured here.
if ! { [ -f "$build/CMakeCache.txt" ] && grep -q '^ZUNTA_TESTS:BOOL=ON' "$build/CMakeCache.txt"; }; then
    # The libraries share one precompiled header as in the test build (it carries no time stamps, so
    # one the compiler cache gives back is taken): the clean fuzz build takes some 10 % less processor
    # time than without it. Line tables are all the debug information a finding's stack trace needs
    # (the batches compile about 8 % faster than with -g).
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    # clang-14 is what tools/install-deps.sh installs; a plain clang serves as well.
    cc=clang-14 cxx=clang++-14
    if ! command -v "$cxx" >/dev/null; then cc=clang cxx=clang++; fi
    CC="$cc" CXX="$cxx" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZUNTA_FUZZ=ON -DZUNTA_SANITIZE=ON -DZUNTA_TESTS=OFF -DZUNTA_BENCHMARKS=OFF \
        -DCMAKE_DISABLE_PRECOMPILE_HEADERS=OFF \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
        "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target fuzz_JsonReader fuzz_TitReader

options=("$@")
if [ ${#options[@]} -eq 0 ]; then
    options=(-runs=20000)
fi
mkdir -p "$build/corpus" "$build/corpus-tit" "$build/artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/support/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
"$build/tests/fuzz/fuzz_JsonReader" "$build/corpus" "$root/tests/fuzz/corpus" \
    -dict="$root/tests/fuzz/json.dict" -max_len=16384 -timeout=10 \
    -artifact_prefix="$build/artifacts/" "${options[@]}"
"$build/tests/fuzz/fuzz_TitReader" "$build/corpus-tit" "$root/tests/fuzz/corpus-tit" \
    -dict="$root/tests/fuzz/tit.dict" -max_len=16384 -timeout=10 \
    -artifact_prefix="$build/artifacts/tit-" "${options[@]}"
