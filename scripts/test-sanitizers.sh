#!/bin/sh
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC, so the Windows-1251 literals are as in the program) and runs it.
# Warnings stay warnings here: GCC's flow analysis sees the sanitizers'
# instrumentation and reports uninitialised values inside libstdc++ that are
# none; the main build (TARKON_WERROR in CI) holds the code to its warnings.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARKON_BUILD_BENCH=OFF -DTARKON_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-sanitizers --parallel "$(nproc)"
cd build-sanitizers
# The comparison of the engine with its former scalar evaluation runs on
# fewer charts here than the 100,000 of the plain build.
TARKON_REFERENCE_COMPARISON_CHARTS=5000 \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$(pwd)/../tests/sanitizer/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --parallel "$(nproc)"
