#pragma once

#include <cstdint>

namespace calculation {

// A finite non-negative double as the whole number it holds times a power of two:
// value = mantissa 2^exponent, exactly, the mantissa below 2^53.
struct BinaryValue {
  std::uint64_t mantissa;
  long exponent;
};

[[nodiscard]] BinaryValue binary_value_of(double value);

} // namespace calculation
