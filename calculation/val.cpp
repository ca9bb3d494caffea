#include "calculation/val.h"

#include "runtime/error.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace calculation {
namespace {

constexpr bool is_ignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr char to_upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

[[noreturn]] void overflow() { throw runtime::Error(runtime::ErrorCode::Overflow); }

// The longest start of a text made of digits.
std::string_view leading_digits(std::string_view text) {
  return text.substr(0, static_cast<std::size_t>(
                            std::find_if_not(text.begin(), text.end(), is_digit) - text.begin()));
}

// A decimal number as typed: "12.5e-3x" is 12, 5 and -3, and spans "12.5e-3".
struct DecimalParts {
  std::string_view whole, fraction, exponent, span;
};

// Nothing when the text does not start with a number. The parser that gives
// the double would also take "inf" and "nan": a number starts with a digit
// or with a point followed by one. An 'e' with no digit after it is not an
// exponent, so "1e" is 1.
std::optional<DecimalParts> decimal_parts(std::string_view text) {
  DecimalParts parts;
  parts.whole = leading_digits(text);
  std::string_view rest = text.substr(parts.whole.size());
  if (rest.starts_with('.')) {
    parts.fraction = leading_digits(rest.substr(1));
    rest.remove_prefix(1 + parts.fraction.size());
  }
  if (parts.whole.empty() && parts.fraction.empty()) {
    return std::nullopt;
  }
  if (rest.starts_with('e') || rest.starts_with('E')) {
    const std::string_view after = rest.substr(1);
    const std::size_t sign = after.starts_with('+') || after.starts_with('-') ? 1 : 0;
    const std::string_view digits = leading_digits(after.substr(sign));
    if (!digits.empty()) {
      parts.exponent = after.substr(0, sign + digits.size());
      rest.remove_prefix(1 + parts.exponent.size());
    }
  }
  parts.span = text.substr(0, text.size() - rest.size());
  return parts;
}

// The number whole.fraction times 10^exponent, in its one form.
DecimalNumber decimal_number(bool negative, std::string_view whole, std::string_view fraction,
                             std::string_view exponent) {
  std::string digits;
  digits.reserve(whole.size() + fraction.size());
  digits.append(whole).append(fraction);
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return {};
  }
  const auto last = digits.find_last_not_of('0');

  DecimalNumber number{
      .negative = negative, .digits = digits.substr(first, last + 1 - first), .exponent = 0};
  if (!exponent.empty()) {
    const bool below_one = exponent.starts_with('-');
    exponent.remove_prefix(below_one || exponent.starts_with('+') ? 1 : 0);
    number.exponent = mpz_class(std::string(exponent), 10);
    if (below_one) {
      number.exponent = -number.exponent;
    }
  }
  number.exponent -= static_cast<unsigned long>(fraction.size());
  number.exponent += static_cast<unsigned long>(digits.size() - 1 - last);
  return number;
}

// A double's 53 bits hold odd_part 2^k for any odd_part below 2^53.
constexpr bool fits_a_double(std::uint64_t whole) {
  return whole == 0 || std::bit_width(whole >> std::countr_zero(whole)) <= DBL_MANT_DIG;
}

// 5^27 is the largest power of five below 2^64.
constexpr std::size_t most_powers_of_five = 28;

constexpr std::uint64_t power_of_five(std::size_t exponent) {
  std::uint64_t power = 1;
  for (std::size_t k = 0; k < exponent; ++k) {
    power *= 5;
  }
  return power;
}

// A whole number of decimal digits, or nothing past 64 bits.
std::optional<std::uint64_t> whole_of(std::string_view digits) {
  std::uint64_t whole = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  if (error != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return whole;
}

// Whether a double holds the number exactly; a false answer means only that
// this quick test does not tell. whole.fraction 10^exponent is digits 10^e,
// digits 5^e 2^e, which a double holds when digits 5^e, or digits / 5^-e, is
// a whole number that fits its 53 bits.
bool held_by_a_double(const DecimalParts &parts) {
  std::array<char, std::numeric_limits<std::uint64_t>::digits10> buffer{};
  if (parts.whole.size() + parts.fraction.size() > buffer.size()) {
    return false;
  }
  const auto end = std::copy(parts.fraction.begin(), parts.fraction.end(),
                             std::copy(parts.whole.begin(), parts.whole.end(), buffer.begin()));
  const auto digits = whole_of({buffer.data(), static_cast<std::size_t>(end - buffer.begin())});
  const std::string_view exponent_digits =
      parts.exponent.substr(parts.exponent.starts_with('+') ? 1 : 0);
  int written_exponent = 0;
  if (!exponent_digits.empty() &&
      std::from_chars(exponent_digits.data(), exponent_digits.data() + exponent_digits.size(),
                      written_exponent)
              .ec != std::errc{}) {
    return false;
  }
  // Wider than the exponent written, so that the fraction's places cannot
  // overflow it.
  const long long exponent =
      static_cast<long long>(written_exponent) - static_cast<long long>(parts.fraction.size());
  const auto power = static_cast<std::size_t>(exponent < 0 ? -exponent : exponent);
  if (!digits || power >= most_powers_of_five) {
    return false;
  }
  const std::uint64_t five_power = power_of_five(power);
  if (exponent >= 0) {
    return *digits <= std::numeric_limits<std::uint64_t>::max() / five_power &&
           fits_a_double(*digits * five_power);
  }
  return *digits % five_power == 0 && fits_a_double(*digits / five_power);
}

// A number's text, without ignored characters, taken apart: its sign, then
// a hexadecimal or octal whole number's digits, or a decimal's parts.
struct NumberText {
  enum class Form { none, whole, decimal };
  bool negative = false;
  Form form = Form::none;
  int base = 10;
  std::string_view whole_digits;
  DecimalParts decimal;
};

NumberText number_text(std::string_view text) {
  NumberText number;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    number.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.size() >= 2 && text[0] == '&') {
    const char radix = to_upper(text[1]);
    if (radix == 'H' || radix == 'O') {
      number.form = NumberText::Form::whole;
      number.base = radix == 'H' ? 16 : 8;
      number.whole_digits = text.substr(2);
    }
    return number;
  }
  if (const auto parts = decimal_parts(text)) {
    number.form = NumberText::Form::decimal;
    number.decimal = *parts;
  }
  return number;
}

// A hexadecimal or octal whole number, of at most 64 bits.
std::uint64_t whole_magnitude(const NumberText &number) {
  std::uint64_t magnitude = 0;
  const std::string_view digits = number.whole_digits;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, number.base).ec ==
      std::errc::result_out_of_range) {
    overflow();
  }
  return magnitude;
}

bool has_a_digit_but_zero(const DecimalParts &parts) {
  return parts.whole.find_first_not_of('0') != std::string_view::npos ||
         parts.fraction.find_first_not_of('0') != std::string_view::npos;
}

// The text, or where it has ignored characters, its copy in storage without
// them.
std::string_view without_ignored(std::string_view text, std::string &storage) {
  if (std::none_of(text.begin(), text.end(), is_ignored)) {
    return text;
  }
  storage.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(storage),
               [](char c) { return !is_ignored(c); });
  return storage;
}

} // namespace

SideReading read_side(std::string_view text) {
  std::string storage;
  const NumberText number = number_text(without_ignored(text, storage));
  const double sign = number.negative ? -1.0 : 1.0;
  switch (number.form) {
  case NumberText::Form::whole: {
    const std::uint64_t magnitude = whole_magnitude(number);
    return {.value = sign * static_cast<double>(magnitude),
            .value_is_exact = fits_a_double(magnitude),
            .typed_is_negative = number.negative && magnitude != 0};
  }
  case NumberText::Form::decimal: {
    const DecimalParts &parts = number.decimal;
    // Correctly rounded: beyond the largest double is infinity, below the
    // smallest is zero.
    double magnitude = 0.0;
    fast_float::from_chars(parts.span.data(), parts.span.data() + parts.span.size(), magnitude,
                           fast_float::chars_format::general);
    if (magnitude == std::numeric_limits<double>::infinity()) {
      overflow();
    }
    const bool nonzero = has_a_digit_but_zero(parts);
    return {.value = sign * magnitude,
            .value_is_exact = !nonzero || held_by_a_double(parts),
            .typed_is_negative = number.negative && nonzero};
  }
  case NumberText::Form::none:
    break;
  }
  return {.value = sign * 0.0, .value_is_exact = true, .typed_is_negative = false};
}

DecimalNumber typed_number(std::string_view text) {
  std::string storage;
  const NumberText number = number_text(without_ignored(text, storage));
  switch (number.form) {
  case NumberText::Form::whole: {
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> decimal{};
    const auto written = static_cast<std::size_t>(
        std::to_chars(decimal.data(), decimal.data() + decimal.size(), whole_magnitude(number))
            .ptr -
        decimal.data());
    return decimal_number(number.negative, std::string_view(decimal.data(), written), {}, {});
  }
  case NumberText::Form::decimal:
    return decimal_number(number.negative, number.decimal.whole, number.decimal.fraction,
                          number.decimal.exponent);
  case NumberText::Form::none:
    break;
  }
  return {};
}

double Val(std::string_view text) { return read_side(text).value; }

} // namespace calculation
