// Marks a function whose loops the compiler makes vector code of: on x86-64
// it is built twice, for the processors with AVX2 and for all others, and
// the one for the processor the program runs on is chosen when the program
// is loaded.
#ifndef ORVALIA_SCRIPTURE_VECTOR_CLONES_H_
#define ORVALIA_SCRIPTURE_VECTOR_CLONES_H_

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVALIA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ORVALIA_VECTOR_CLONES
#endif

#endif  // ORVALIA_SCRIPTURE_VECTOR_CLONES_H_
