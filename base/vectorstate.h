#pragma once

// Some routines of the system's libraries (string code dispatched for AVX-512 processors) return
// with the upper halves of the wide vector registers still in use. Until something clears them,
// every scalar SSE instruction that follows carries a merge with them, and the C library's exp()
// runs about twenty times slower. The MKT and F0 sums, which call it per sample, clear the state
// first: the instruction is cheap, and a build that uses AVX itself manages the state on its own.
namespace VectorState {

inline void ClearUpperHalves()
{
#if defined(__x86_64__) && !defined(__AVX__) && (defined(__GNUC__) || defined(__clang__))
    static const bool available = __builtin_cpu_supports("avx");
    if (available)
        asm volatile("vzeroupper");
#endif
}

} // namespace VectorState
