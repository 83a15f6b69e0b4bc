// Text from sources and command lines written to a terminal: characters that a terminal acts on (moving
// the cursor, changing colours, reordering text) are shown as <U+XXXX> instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util {

// The width of the shown form of a hidden character: "<U+001B>".
constexpr std::size_t HIDDEN_FORM_WIDTH = 8;

// The bytes of the character at the start of UTF-8 text when it is hidden: a C0 control other than tab
// and line feed, DEL, a C1 control, a bidirectional embedding, override or isolate; else 0.
std::size_t hidden_length(std::string_view text);

// Appends the text with every hidden character in its shown form.
void append_visible(std::string& out, std::string_view text);

}  // namespace util
