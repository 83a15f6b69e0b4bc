// The file driver with the grammar's design-unit rule.
#include "vhdl/parser/driver.h"
#include "vhdl/parser/rules_declarations.h"

namespace vhdl_parser {

ParsedFile parse_file(const source::file::SourceFile& file, bool not_in_std) {
  const source::file::SourceText* contents = file.contents();
  return parse_text_with(contents ? contents->text() : std::string_view(), not_in_std, parse_design_unit);
}

ParsedFile parse_text(std::string text, bool not_in_std) {
  return parse_text_with(text, not_in_std, parse_design_unit);
}

ParsedUnit reparse_unit_at(const source::file::SourceFile& file, std::uint32_t offset, bool not_in_std) {
  const source::file::SourceText* contents = file.contents();
  return reparse_text_at_with(contents ? contents->text() : std::string_view(), offset, not_in_std,
                              parse_design_unit);
}

}  // namespace vhdl_parser
