#pragma once
// Four floats in one register (GCC vector extensions): a pixel's r, g, b, a worked on at once.
// Each lane does exactly the IEEE operation the scalar code would, so results match it bit for bit.
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Color.h"

namespace engine::lanes {

using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using B4 = std::uint8_t __attribute__((vector_size(4)));

[[gnu::always_inline]] inline F4 Splat(float f) { return F4{f, f, f, f}; }

[[gnu::always_inline]] inline F4 Load(Color c) {
    F4 v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

[[gnu::always_inline]] inline Color ToColor(F4 v) { return Color(v[0], v[1], v[2], v[3]); }

// Each byte as a float, 0..255.
[[gnu::always_inline]] inline F4 Bytes(Color32 c) {
#if defined(__SSE2__)
    // The compiler's generic conversion goes byte by byte; widening in the register is four steps.
    const auto packed = std::bit_cast<std::int32_t>(c);
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(packed), zero);
    return reinterpret_cast<F4>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)));
#else
    return __builtin_convertvector(std::bit_cast<B4>(c), F4);
#endif
}

// Per lane: 0 unless above 0 (NaN too), 255 from 1 up, else (int)(f * 255 + 0.5); the four bytes
// as they lie in a Color32.
[[gnu::always_inline]] inline std::uint32_t ToBytes(F4 f) {
#if defined(__SSE2__)
    // Clamping first gives the same bytes: 0 -> (int)0.5 = 0, 1 -> (int)255.5 = 255, and maxps
    // returns its second operand (0) for NaN.
    const __m128 clamped = _mm_min_ps(_mm_max_ps(reinterpret_cast<__m128>(f), _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i whole = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(whole, whole);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const I4 positive = f > Splat(0.0f);
    const I4 full = f >= Splat(1.0f);
    const I4 scaled = reinterpret_cast<I4>(f * Splat(255.0f) + Splat(0.5f)) & positive & ~full;
    const I4 whole = (__builtin_convertvector(reinterpret_cast<F4>(scaled), I4) & ~full) | (I4{255, 255, 255, 255} & full);
    return std::bit_cast<std::uint32_t>(__builtin_convertvector(whole, B4));
#endif
}

}  // namespace engine::lanes
