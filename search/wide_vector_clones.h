// Marks a function whose loops the compiler makes vector code of, built for
// the processors with AVX-512, for those with AVX2 and for all others, the
// one for the processor the program runs on chosen when it is loaded (as
// scripture/vector_clones.h does with two). The scan's loops look at every
// byte of a testament: vectors twice as wide halve them.
#ifndef ORVALIA_SEARCH_WIDE_VECTOR_CLONES_H_
#define ORVALIA_SEARCH_WIDE_VECTOR_CLONES_H_

// Clang makes no clones of a function template, so it builds the one
// version for all processors.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ORVALIA_WIDE_VECTOR_CLONES \
  __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define ORVALIA_WIDE_VECTOR_CLONES
#endif

#endif  // ORVALIA_SEARCH_WIDE_VECTOR_CLONES_H_
