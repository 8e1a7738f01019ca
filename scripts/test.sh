#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs the tests
# headless.
#
# Usage: scripts/test.sh [--sanitize] [--tsan] [--fuzz SECONDS] [lab_tests arguments...]
#   --sanitize      also builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
#                   (preset "asan", tree build-asan) and runs them there; any report fails
#   --tsan          also builds the tests with ThreadSanitizer (preset "tsan", tree build-tsan)
#                   and runs the tests of the second-core loops there; any report fails
#   --fuzz SECONDS  also builds the fuzz targets (field commit, record reader) with clang and
#                   runs them, the seconds shared between them
# Other arguments go to every lab_tests run (e.g. --gtest_filter=...). The last line sums up
# all runs as "Total: N passed, N failed, N skipped"; the exit status is non-zero on any
# failure.
set -uo pipefail
cd "$(dirname "$0")/.."

sanitize=0
tsan=0
fuzz_seconds=0
test_args=()
while (($#)); do
  case "$1" in
    --sanitize) sanitize=1 ;;
    --tsan) tsan=1 ;;
    --fuzz)
      fuzz_seconds="${2:?--fuzz needs a number of seconds}"
      shift
      ;;
    *) test_args+=("$1") ;;
  esac
  shift
done

jobs="$(nproc)"
passed=0
failed=0
skipped=0
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# Adds one run's counts; a run that ends badly without a failed test (a crash, a sanitizer
# report at exit) counts as one failure.
count_gtest() {
  local name="$1" status="$2" log="$3" p f s
  p="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log" | tail -n1)"
  f="$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log" | tail -n1)"
  s="$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log" | tail -n1)"
  p="${p:-0}" f="${f:-0}" s="${s:-0}"
  if grep -q -e '^==[0-9]*==ERROR: ' -e 'runtime error: ' -e '^WARNING: ThreadSanitizer: ' "$log" ||
    ((status != 0 && f == 0)); then
    echo "$name: the run ended with status $status or a sanitizer report"
    f=$((f + 1))
  fi
  echo "$name: $p passed, $f failed, $s skipped"
  passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
}

# Adds the counts of a ctest run.
count_ctest() {
  local name="$1" status="$2" log="$3" f total
  f="$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1/p' "$log" | tail -n1)"
  total="$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\2/p' "$log" | tail -n1)"
  f="${f:-0}" total="${total:-0}"
  if ((status != 0 && f == 0)); then
    echo "$name: ctest ended with status $status"
    f=$((f + 1))
  fi
  echo "$name: $((total - f > 0 ? total - f : 0)) passed, $f failed"
  passed=$((passed + (total - f > 0 ? total - f : 0))) failed=$((failed + f))
}

build_failed() {
  echo "$1: the build failed"
  failed=$((failed + 1))
}

bash scripts/deps.sh --test || { echo "Total: 0 passed, 1 failed"; exit 1; }

# Release: everything.
if cmake --preset release >/dev/null && cmake --build build -j"$jobs"; then
  QT_QPA_PLATFORM=offscreen ./build/lab_tests "${test_args[@]}" 2>&1 | tee "$logs/release.log"
  count_gtest "Release" "${PIPESTATUS[0]}" "$logs/release.log"
  # The install tree: every file in place and valid.
  ctest --test-dir build -R '^install_tree$' --no-tests=error --output-on-failure 2>&1 |
    tee "$logs/install.log"
  count_ctest "Install tree" "${PIPESTATUS[0]}" "$logs/install.log"
else
  build_failed "Release"
fi

# The tests under AddressSanitizer and UndefinedBehaviorSanitizer.
if ((sanitize)); then
  if cmake --preset asan >/dev/null && cmake --build --preset asan -j"$jobs"; then
    ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1" \
      UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
      QT_QPA_PLATFORM=offscreen ./build-asan/lab_tests "${test_args[@]}" 2>&1 |
      tee "$logs/asan.log"
    count_gtest "ASan+UBSan" "${PIPESTATUS[0]}" "$logs/asan.log"
  else
    build_failed "ASan+UBSan"
  fi
fi

# The tests of the second-core loops under ThreadSanitizer: the loop itself and every display
# that shares a computation with the pool thread.
if ((tsan)); then
  tsan_tests='AlongsideTest.*:RetainedSurfaceTest.*:WalshLabTest.*:SamplingLabTest.*:ModulationLabTest.*:SpectrumLabTest.*:LabDataTest.*'
  if cmake --preset tsan >/dev/null && cmake --build --preset tsan -j"$jobs"; then
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" \
      QT_QPA_PLATFORM=offscreen ./build-tsan/lab_tests "${test_args[@]}" --gtest_filter="$tsan_tests" 2>&1 |
      tee "$logs/tsan.log"
    count_gtest "TSan" "${PIPESTATUS[0]}" "$logs/tsan.log"
  else
    build_failed "TSan"
  fi
fi

# A short fuzz run of the field commit and the record reader from the committed corpora.
if ((fuzz_seconds > 0)); then
  if bash scripts/fuzz.sh "$fuzz_seconds" 2>&1 | tail -n 30; then
    echo "Fuzz: 1 passed, 0 failed"
    passed=$((passed + 1))
  else
    echo "Fuzz: 0 passed, 1 failed"
    failed=$((failed + 1))
  fi
fi

if ((skipped)); then
  echo "Total: $passed passed, $failed failed, $skipped skipped"
else
  echo "Total: $passed passed, $failed failed"
fi
((failed == 0))
