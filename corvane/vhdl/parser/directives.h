// Tool directives: intrinsic markers attached to declarations of library STD, and unknown directives.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>
#include "vhdl/ast/diagnostic.h"
#include "vhdl/tokenizer/token.h"

namespace vhdl_parser {

struct ParsedUnit;

// Whether [start, end) of the text lies on one line: both offsets are character boundaries and no line feed
// or carriage return comes before `end`.
bool range_on_one_line(std::string_view text, std::uint32_t start, std::uint32_t end);

// Reads the `corvane` directives of a file after its units are parsed: stores intrinsic codes in the
// declarations they mark and reports the directives it cannot apply (to the unit that holds them, else to
// the file list).
void finish_file(std::string_view text, std::span<const vhdl_tokenizer::ToolDirective> directives,
                 bool not_in_std, std::vector<ParsedUnit>& units,
                 std::vector<vhdl_diagnostic::Diagnostic>& file_diagnostics);

}  // namespace vhdl_parser
