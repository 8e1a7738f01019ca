// libFuzzer target: every input, read as UTF-8 text, is committed into every numeric field;
// a broken property is printed and aborts the run so that the fuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FieldCommitCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string failure = CheckFieldCommits(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "field commit: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
