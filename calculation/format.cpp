#include "calculation/format.h"

#include "calculation/binary_value.h"
#include "calculation/fixed_point_text.h"
#include "runtime/error.h"

#include <gmpxx.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calculation {
namespace {

[[noreturn]] void invalid_argument() { throw runtime::Error(runtime::ErrorCode::InvalidArgument); }

// Most '#' after the point that a pattern may have.
constexpr std::size_t most_places = 5;

// The number of '#' after the point of a "##.##" pattern.
int fraction_places(std::string_view pattern) {
  const auto point_at = pattern.find('.');
  if (point_at == pattern.npos || pattern.find_first_not_of("#.") != pattern.npos ||
      pattern.find('.', point_at + 1) != pattern.npos ||
      pattern.size() - point_at - 1 > most_places) {
    invalid_argument();
  }
  return static_cast<int>(pattern.size() - point_at - 1);
}

constexpr std::array<std::uint64_t, most_places + 1> powers_of_ten = {1,    10,    100,
                                                                      1000, 10000, 100000};

// The finite non-negative value in units of 10^-places, rounded to nearest,
// ties away from zero, as decimal digits; exact, from the binary fraction the
// double is. The first bit shifted out is the half: set, it rounds up.
std::string rounded_units(double magnitude, int places) {
  const auto [mantissa, exponent] = binary_value_of(magnitude);
  const std::uint64_t scale = powers_of_ten.at(static_cast<std::size_t>(places));
  // In 64 bits where they hold the scaled mantissa, as for every area below
  // 2^50; in GMP otherwise.
  if (exponent < 0 && exponent > -std::numeric_limits<std::uint64_t>::digits &&
      mantissa <= std::numeric_limits<std::uint64_t>::max() / scale) {
    const std::uint64_t units = mantissa * scale;
    const auto shift = static_cast<unsigned>(-exponent);
    const std::uint64_t rounded = (units >> shift) + ((units >> (shift - 1)) & 1U);
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
    const auto written = static_cast<std::size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), rounded).ptr - digits.data());
    return {digits.data(), written};
  }
  // Through a double, which holds the 53 bits exactly, as a long may not.
  mpz_class units(static_cast<double>(mantissa));
  units *= static_cast<unsigned long>(scale);
  if (exponent >= 0) {
    units <<= static_cast<mp_bitcnt_t>(exponent);
    return units.get_str();
  }
  const auto shift = static_cast<mp_bitcnt_t>(-exponent);
  const bool rounds_up = mpz_tstbit(units.get_mpz_t(), shift - 1) != 0;
  units >>= shift;
  if (rounds_up) {
    ++units;
  }
  return units.get_str();
}

} // namespace

std::string Format(double value, std::string_view pattern, std::string_view decimal_separator,
                   FirstDayOfWeek /*first_day*/, FirstWeekOfYear /*first_week*/) {
  const int places = fraction_places(pattern);
  if (!std::isfinite(value)) {
    invalid_argument();
  }
  std::string text =
      fixed_point_text(rounded_units(std::fabs(value), places), places, decimal_separator);
  // The sign only where a digit is left to carry it.
  if (value < 0 && text.size() > decimal_separator.size()) {
    text.insert(0, 1, '-');
  }
  return text;
}

} // namespace calculation
