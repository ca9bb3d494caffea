#pragma once

#include <string>
#include <string_view>

namespace calculation {

// The caption as a screen reader should say it: an area with no whole digit
// gains the zero the display leaves out, which speech would otherwise drop
// with the bare separator ("= ,433" is said as "= 0,433", "= ," as "= 0").
[[nodiscard]] std::string spoken_caption(std::string_view caption,
                                         std::string_view decimal_separator);

} // namespace calculation
