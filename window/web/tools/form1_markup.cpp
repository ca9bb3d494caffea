/*
 * Builds the web page's HTML form from the same control table the desktop uses. Captions are
 * converted from UTF-16 to UTF-8 and escaped. Controls are emitted in tab-index order, with each
 * side caption placed inside its box's div instead of in the main list. side_captions decides
 * which label names which box, and default_button decides which button submits. The first control
 * that is not a label gets autofocus.
 */
#include "window/web/tools/form1_markup.h"

#include "window/form1_description.h"
#include "window/web/tools/form1_roles.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace page {
namespace {

// The captions are all in the Basic Multilingual Plane.
std::string utf8_of(std::u16string_view text) {
  // Each UTF-16 unit becomes one to three bytes. For example, Cyrillic С (0x421) gives 0xC0|0x10 =
  // 0xD0, then 0x80|0x21 = 0xA1.
  std::string utf8;
  for (const char16_t unit : text) {
    if (unit < 0x80) {
      utf8 += static_cast<char>(unit);
    } else if (unit < 0x800) {
      utf8 += static_cast<char>(0xC0 | unit >> 6);
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | unit >> 12);
      utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return utf8;
}

// Escaping &, < and " is enough for element text and double-quoted attribute values.
std::string escaped(std::string_view text) {
  std::string html;
  for (const char character : text) {
    switch (character) {
    case '&':
      html += "&amp;";
      break;
    case '<':
      html += "&lt;";
      break;
    case '"':
      html += "&quot;";
      break;
    default:
      html += character;
    }
  }
  return html;
}

std::string caption_of(const form1::Control &control) { return escaped(utf8_of(control.caption)); }

// The match is by address within the control table, and the result is null for a box with no
// caption.
const CaptionOf *caption_naming(const form1::Control &box) {
  const auto found = std::ranges::find(side_captions, &box, &CaptionOf::box);
  return found == side_captions.end() ? nullptr : &*found;
}

// Side captions are emitted inside their box's div, so the main list skips them to avoid writing
// them twice.
bool is_side_caption(const form1::Control &control) {
  return std::ranges::find(side_captions, &control, &CaptionOf::label) != side_captions.end();
}

std::string box_markup(const form1::Control &box) {
  const std::string name(box.name);
  // maxlength matches the desktop box's limit, so a paste is cut to the same length.
  const std::string input = "<input id=\"" + name + "\" name=\"" + name +
                            R"(" type="text" value=")" + caption_of(box) + "\" maxlength=\"" +
                            std::to_string(form1::box_length) +
                            R"(" autocomplete="off" spellcheck="false">)";
  const CaptionOf *caption = caption_naming(box);
  if (caption == nullptr) {
    return "  " + input + "\n";
  }
  const form1::Control &label = *caption->label;
  // The caption follows its box, as it stands beneath it in the window.
  return "  <div class=\"side\">\n    " + input + "\n    <label id=\"" + std::string(label.name) +
         "\" for=\"" + name + "\">" + caption_of(label) + "</label>\n  </div>\n";
}

std::string control_markup(const form1::Control &control, bool focused_first) {
  const std::string name(control.name);
  switch (control.kind) {
  case form1::Kind::TextBox:
    return box_markup(control);
  case form1::Kind::CommandButton:
    // Only the control at default_button's address submits the form, and any other button is a
    // plain button.
    return "  <button id=\"" + name + "\" type=\"" +
           (&control == &default_button ? "submit" : "button") + "\"" +
           (focused_first ? " autofocus" : "") + ">" + caption_of(control) + "</button>\n";
  case form1::Kind::Label:
    break;
  }
  // A label that is not a side caption, such as the result, becomes a paragraph.
  return "  <p id=\"" + name + "\">" + caption_of(control) + "</p>\n";
}

} // namespace

std::string form1_markup() {
  std::vector<const form1::Control *> in_tab_order;
  for (const form1::Control &control : form1::controls) {
    if (!is_side_caption(control)) {
      in_tab_order.push_back(&control);
    }
  }
  // Tab indexes are distinct in the table, so the unstable sort still gives one order.
  std::ranges::sort(in_tab_order, {}, &form1::Control::tab_index);
  const auto first_focus = std::ranges::find_if(in_tab_order, [](const form1::Control *control) {
    return control->kind != form1::Kind::Label;
  });

  // A press before the page's script runs submits the form itself, the
  // sides in the address, for the script to answer once it runs.
  std::string html = "<form id=\"Form1\">\n";
  for (const form1::Control *control : in_tab_order) {
    // If every entry were a label, first_focus would be end and no control would get autofocus.
    html += control_markup(*control, first_focus != in_tab_order.end() && control == *first_focus);
  }
  return html + "</form>\n";
}

} // namespace page
