/*
 * Clears the upper AVX register halves where an x86 processor reports AVX; on other architectures
 * the call is empty.
 */
#include "signals/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx"))) void ZeroUpper() { __builtin_ia32_vzeroupper(); }

const bool kHasAvx = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") != 0;
}();

}  // namespace

void ClearUpperVectorState() {
  if (kHasAvx) ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif
