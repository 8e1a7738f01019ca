// libFuzzer target: the first byte of an input picks a numeric field and a state, the rest,
// read as UTF-8, is committed into it; a broken property is printed and aborts the run so that
// the fuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#include "state/NumberFormat.h"
#include "tests/fuzz/FieldCommitCheck.h"

// The decimal comma of Russian regional settings, pinned so that a finding replays the same on
// any machine.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetDecimalSeparator(QLatin1Char(','));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string failure = CheckFieldCommit(data[0], data + 1, size - 1);
  if (!failure.empty()) {
    std::fprintf(stderr, "field commit: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
