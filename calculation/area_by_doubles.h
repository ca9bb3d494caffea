#pragma once

#include "calculation/val.h"

#include <array>
#include <optional>

namespace calculation {

// What doubles settle about the triangle of three sides: that it does not
// exist, or its area, which renders to the same thousandths as the exact
// area of the numbers typed.
struct DoublesAnswer {
  bool exists;
  double area;
};

// Nothing where the doubles' error bound leaves the outcome open: a hair
// from a rounding boundary, degenerate, beyond 2^52 thousandths, or with a
// side no double holds closely. Raises runtime::Error when a step leaves the
// double range.
[[nodiscard]] std::optional<DoublesAnswer> area_by_doubles(const std::array<SideReading, 3> &sides);

} // namespace calculation
