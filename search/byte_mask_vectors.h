// The scan's hand-made kernels for x86-64 processors with AVX-512, whose
// byte comparisons give one bit a byte: where a compiler's vector code of a
// plain loop must add up a vector's bytes, these count or find the bits.
// Each kernel has a plain loop beside it for every other processor.
#ifndef ORVALIA_SEARCH_BYTE_MASK_VECTORS_H_
#define ORVALIA_SEARCH_BYTE_MASK_VECTORS_H_

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ORVALIA_SEARCH_X86_KERNELS 1
#else
#define ORVALIA_SEARCH_X86_KERNELS 0
#endif

namespace orvalia {

// Whether the processor (and the system, which must save the registers)
// has AVX-512's byte and word instructions.
inline bool HasByteMaskVectors() {
#if ORVALIA_SEARCH_X86_KERNELS
  return __builtin_cpu_supports("avx512bw");
#else
  return false;
#endif
}

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_BYTE_MASK_VECTORS_H_
