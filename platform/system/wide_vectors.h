#pragma once

/// Compiles a function, with all that it calls inlined, a second time for processors with AVX2. The
/// version is chosen when the library loads. It suits integer work, whose results cannot differ.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(NDEBUG)
#define ZR_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v3", "default"), flatten))
#else
#define ZR_WIDE_VECTORS
#endif
