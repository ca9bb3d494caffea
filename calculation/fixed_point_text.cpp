/*
 * Splits the digits at places from the right and drops the whole part's leading zeros and the
 * fraction's trailing ones. It then writes the whole part, the separator, and the fraction
 * restored with the zeros a short digit string lacks.
 */
#include "calculation/fixed_point_text.h"

#include <algorithm>

namespace calculation {

std::string fixed_point_text(std::string_view digits, int places,
                             std::string_view decimal_separator) {
  const auto fraction_size = static_cast<std::size_t>(places);
  // Fewer digits than places: the fraction's leading zeros are not written.
  const auto whole_size = digits.size() > fraction_size ? digits.size() - fraction_size : 0;
  std::string_view whole = digits.substr(0, whole_size);
  std::string_view fraction = digits.substr(whole_size);
  // Nonzero only for fewer digits than places: ("5", 3) gives 2, hence ".005".
  const auto leading_zeros = fraction_size - fraction.size();

  // find gives npos for an all-zero or empty whole; min then empties it.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  fraction.remove_suffix(fraction.size() -
                         std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  std::string text;
  text.reserve(whole.size() + decimal_separator.size() + leading_zeros + fraction.size());
  text += whole;
  text += decimal_separator;
  // An all-zero fraction loses its padding too, so ("0", 3) gives the separator alone.
  if (!fraction.empty()) {
    text.append(leading_zeros, '0');
    text += fraction;
  }
  return text;
}

} // namespace calculation
