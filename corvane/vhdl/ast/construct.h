// Syntactic constructs named in parse errors and kept on the parser's construct stack.
#pragma once

#include <cstdint>
#include <string_view>

namespace vhdl_ast {

// 0 identifier ... 70 binding indication, 71 attribute declaration; NO_CONSTRUCT means none.
using ConstructId = std::uint8_t;
inline constexpr ConstructId CONSTRUCT_COUNT = 72;
inline constexpr ConstructId NO_CONSTRUCT = 255;

// The construct's name in lower case ("binding indication").
std::string_view construct_name(ConstructId construct);
// "a use clause", "an identifier": the name with its article.
std::string construct_with_article(ConstructId construct);

}  // namespace vhdl_ast
