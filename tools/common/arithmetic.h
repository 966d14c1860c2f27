// Integer helpers the tools share: rounding up, and sums and products of
// sizes read from a file, checked so that a hostile value is seen as damage
// instead of wrapping around.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace ostrel::tools {

// a / b rounded up; b must not be 0.
constexpr std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b) {
    return a / b + (a % b != 0);
}

// a + b, or nothing when it does not fit in T.
template <typename T>
requires std::is_integral_v<T>
constexpr std::optional<T> CheckedAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum)) {
        return std::nullopt;
    }
    return sum;
}

// a * b, or nothing when it does not fit in T.
template <typename T>
requires std::is_integral_v<T>
constexpr std::optional<T> CheckedMul(T a, T b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

}  // namespace ostrel::tools
