#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (preset "fuzz", tree build-fuzz) and runs each from its
# committed corpus, the given number of seconds shared between them: the numeric field commit
# (tests/fuzz/corpus), reading a record back (tests/fuzz/records) and reading a journal
# (tests/fuzz/journals).
#
# Usage: scripts/fuzz.sh [SECONDS] [libFuzzer options...]
# New inputs go to build-fuzz/corpus, build-fuzz/records and build-fuzz/journals, crashing ones to
# build-fuzz/findings; the committed corpora are only read. Exits non-zero when a fuzzer finds a
# fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

bash scripts/deps.sh --test >/dev/null
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/records build-fuzz/journals build-fuzz/findings
each=$((seconds / 3))
# Inputs up to 4 KiB: the committed 40,000-character lines are read cut to that size here and
# whole in the ordinary suite.
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ./build-fuzz/numeric_entry_fuzz -max_total_time="$each" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ "$@" \
  build-fuzz/corpus tests/fuzz/corpus
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ./build-fuzz/record_reader_fuzz -max_total_time="$each" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ "$@" \
  build-fuzz/records tests/fuzz/records
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ./build-fuzz/journal_reader_fuzz -max_total_time="$each" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ "$@" \
  build-fuzz/journals tests/fuzz/journals
