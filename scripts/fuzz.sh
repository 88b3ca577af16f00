#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz/ and runs each for SECONDS
# (default 60) on a scratch copy of its seed corpus, so the tree is never
# modified. Exits non-zero when a target finds a crash, leak, timeout or
# sanitizer report; the failing input is left in build-fuzz/findings/.
#
#   ./scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARKON_BUILD_FUZZERS=ON -DTARKON_BUILD_TESTS=OFF -DTARKON_BUILD_BENCH=OFF >/dev/null
fuzzers="chart_file_fuzzer interpretation_reader_fuzzer settings_reader_fuzzer option_parser_fuzzer batch_csv_fuzzer chart_record_fuzzer"
# shellcheck disable=SC2086 # the list is words
cmake --build build-fuzz --parallel "$(nproc)" --target $fuzzers

# Every sanitizer report is fatal and leaks are checked at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

status=0
for fuzzer in $fuzzers; do
  corpus_name=${fuzzer%_fuzzer}
  # The corpus copy and the target's own scratch files (TMPDIR) go in one
  # directory, removed afterwards even when the target aborted.
  work=$(mktemp -d "${TMPDIR:-/tmp}/tarkon-fuzz-$corpus_name.XXXXXX")
  mkdir "$work/corpus" "$work/tmp"
  cp fuzz/corpus/"$corpus_name"/* "$work/corpus/"
  findings=build-fuzz/findings/$corpus_name
  mkdir -p "$findings"
  echo "== $fuzzer: $seconds s"
  if ! TMPDIR="$work/tmp" build-fuzz/fuzz/"$fuzzer" "$work/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 2>"build-fuzz/$fuzzer.log"; then
    status=1
    tail -n 60 "build-fuzz/$fuzzer.log" >&2
    echo "$fuzzer FAILED; inputs in $findings/, log in build-fuzz/$fuzzer.log" >&2
  else
    grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec|^stat::peak_rss_mb' "build-fuzz/$fuzzer.log" || true
  fi
  rm -rf "$work"
done
exit $status
