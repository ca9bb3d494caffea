/*
 * Reads the three side texts as doubles and first asks area_by_doubles for the answer. Only when
 * that leaves the outcome open are the texts read again as exact decimal numbers, with the area
 * taken in whole thousandths. Either way the result is the refusal message or the result prefix
 * followed by the area written with the user's separator.
 */
#include "calculation/area_command.h"

#include "calculation/area_by_doubles.h"
#include "calculation/exact_area.h"
#include "calculation/fixed_point_text.h"
#include "calculation/format.h"
#include "calculation/val.h"

#include <array>
#include <utility>

namespace calculation {
namespace {

std::string result_line(std::string_view area_text) {
  return std::string(result_prefix) += area_text;
}

} // namespace

std::string area_command(std::string_view text1, std::string_view text2, std::string_view text3,
                         std::string_view decimal_separator) {
  const std::array sides = {read_side(text1), read_side(text2), read_side(text3)};

  // Doubles answer whenever their error bound decides the outcome; the rest
  // is decided exactly, from the numbers typed.
  if (const auto answer = area_by_doubles(sides)) {
    if (!answer->exists) {
      return std::string(refusal_message);
    }
    return result_line(Format(answer->area, area_pattern, decimal_separator, FirstDayOfWeek::Sunday,
                              FirstWeekOfYear::Jan1));
  }
  // A null count means the exact sides form no triangle.
  const auto thousandths =
      exact_area_in_thousandths({typed_number(text1), typed_number(text2), typed_number(text3)});
  if (!thousandths) {
    return std::string(refusal_message);
  }
  // Three places match area_pattern, so 6000 thousandths gives "6." as Format would.
  constexpr int thousandth_places = 3;
  return result_line(
      fixed_point_text(thousandths->get_str(), thousandth_places, decimal_separator));
}

} // namespace calculation
