#pragma once
// Several neighbouring quotes computed side by side in one processor
// register. Each lane runs the same operations in the same order as a loop
// over one quote at a time, and every operation here rounds each lane exactly
// as the single operation would, so the results are the same bit for bit;
// only independent quotes share a register, never the terms of one sum.

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chartelion::indicators_detail {

using FloatLanes = float __attribute__((vector_size(16)));
using MaskLanes = std::int32_t __attribute__((vector_size(16)));  // -1 where a comparison holds, else 0
using DoubleLanes = double __attribute__((vector_size(16)));

inline constexpr int kFloatLanes = 4;
inline constexpr int kDoubleLanes = 2;

inline FloatLanes LoadLanes(const float* p) {
    FloatLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void StoreLanes(float* p, FloatLanes v) { std::memcpy(p, &v, sizeof v); }
inline DoubleLanes LoadLanes(const double* p) {
    DoubleLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline FloatLanes SameLanes(float x) { return FloatLanes{x, x, x, x}; }
inline DoubleLanes SameLanes(double x) { return DoubleLanes{x, x}; }

// Lane by lane `mask ? a : b`.
inline FloatLanes Select(MaskLanes mask, FloatLanes a, FloatLanes b) {
    MaskLanes ai, bi;
    std::memcpy(&ai, &a, sizeof a);
    std::memcpy(&bi, &b, sizeof b);
    const MaskLanes r = (ai & mask) | (bi & ~mask);
    FloatLanes out;
    std::memcpy(&out, &r, sizeof r);
    return out;
}

// `x > m ? x : m` and `x < m ? x : m`, the forms the window extremes take:
// the processor's maximum and minimum instructions answer exactly these
// (the second operand for equal values and NaN).
inline FloatLanes Larger(FloatLanes x, FloatLanes m) {
#if defined(__SSE2__)
    return _mm_max_ps(x, m);
#else
    return Select(x > m, x, m);
#endif
}
inline FloatLanes Smaller(FloatLanes x, FloatLanes m) {
#if defined(__SSE2__)
    return _mm_min_ps(x, m);
#else
    return Select(x < m, x, m);
#endif
}

// std::fabs of each lane: the sign bit cleared.
inline FloatLanes Magnitude(FloatLanes x) {
    MaskLanes bits;
    std::memcpy(&bits, &x, sizeof x);
    bits &= MaskLanes{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
    FloatLanes out;
    std::memcpy(&out, &bits, sizeof bits);
    return out;
}

// std::sqrt of each lane; the square root is exactly rounded either way.
inline FloatLanes SquareRoots(FloatLanes x) {
#if defined(__SSE2__)
    return _mm_sqrt_ps(x);
#else
    return FloatLanes{std::sqrt(x[0]), std::sqrt(x[1]), std::sqrt(x[2]), std::sqrt(x[3])};
#endif
}
inline DoubleLanes SquareRoots(DoubleLanes x) {
#if defined(__SSE2__)
    return _mm_sqrt_pd(x);
#else
    return DoubleLanes{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}

}  // namespace chartelion::indicators_detail
