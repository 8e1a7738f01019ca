// libFuzzer target: the input is the content of a file opened as a journal; a broken property
// is printed and aborts the run so that the fuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/JournalReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string failure = CheckJournalReading(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!failure.empty()) {
    std::fprintf(stderr, "journal reading: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
