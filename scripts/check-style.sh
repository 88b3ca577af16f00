#!/bin/sh
# Fails on a formatting difference from .clang-format or a clang-tidy warning
# (.clang-tidy) anywhere in src/. Runs after ./scripts/build.sh, whose build
# tree holds the compile commands.
set -eu
cd "$(dirname "$0")/.."

echo "== clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== clang-tidy"
# clang has no Windows-1251 execution character set; the literals' bytes do
# not matter to the checks, so the compile commands go without it.
mkdir -p build/tidy
sed -e 's/ -fexec-charset=CP1251//g; s/ -finput-charset=UTF-8//g' build/compile_commands.json \
  >build/tidy/compile_commands.json
log=build/tidy/clang-tidy.log
run-clang-tidy -p build/tidy -quiet -j "$(nproc)" "$(pwd)/src/.*\\.cpp\$" >"$log" 2>&1 || true
if grep -E 'warning:|error:' "$log" >/dev/null; then
  grep -E -A3 'warning:|error:' "$log" >&2
  echo "clang-tidy: see $log" >&2
  exit 1
fi
echo "clean"
