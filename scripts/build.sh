#!/bin/sh
# Configures and builds in build/: everything (program, tests, benchmarks),
# or only the targets named as arguments.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -gt 0 ]; then set -- --target "$@"; fi
cmake --build build --parallel "$(nproc)" "$@"
