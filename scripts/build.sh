#!/bin/sh
# Configures and builds in build/: everything (program, tests, benchmarks),
# or only the targets named as arguments. TARKON_WERROR=ON in the environment
# turns compiler warnings into errors (CI does).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARKON_WERROR="${TARKON_WERROR:-OFF}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if [ $# -gt 0 ]; then set -- --target "$@"; fi
cmake --build build --parallel "$(nproc)" "$@"
