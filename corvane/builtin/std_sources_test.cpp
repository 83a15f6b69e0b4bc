// The STD sources parse without diagnostics, and every intrinsic directive marks the declaration it
// follows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "builtin/builtin_library.h"
#include "vhdl/parser/driver.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace {

struct Marked {
  std::string kind;
  std::string first_line;  // the declaration's text up to the end of its first line
};

// Marker name -> marked declarations, over the VHDL sources of STD.
std::map<std::string, std::vector<Marked>> markers_of_std() {
  std::map<std::string, std::vector<Marked>> found;
  for (const builtin::BuiltinSource& source : builtin::std_library().sources) {
    if (!source.name.ends_with(".vhdl")) continue;
    vhdl_parser::ParsedFile file = vhdl_parser::parse_text(std::string(source.text), false);
    EXPECT_TRUE(file.diagnostics.empty()) << source.name;
    for (const vhdl_parser::ParsedUnit& unit : file.units) {
      EXPECT_TRUE(unit.unit.diagnostics().empty()) << source.name;
      std::span<const vhdl_ast::Node> nodes = unit.unit.nodes();
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::uint8_t code = nodes[i].intrinsic();
        if (code >= vhdl_tokenizer::MARKER_INTRINSIC_COUNT) continue;
        vhdl_ast::Span span = unit.unit.span(vhdl_ast::NodeId::from_index(i));
        std::string_view text = source.text.substr(span.start, span.end - span.start);
        found[std::string(vhdl_tokenizer::intrinsic_name(static_cast<vhdl_tokenizer::Intrinsic>(code)))]
            .push_back({std::string(vhdl_ast::kind_name(nodes[i].kind())),
                        std::string(text.substr(0, text.find('\n')))});
      }
    }
  }
  return found;
}

TEST(StdSources, EveryIntrinsicMarksItsDeclaration) {
  const std::map<std::string, Marked> expected = {
      {"standard", {"PackageDeclaration", "package STANDARD is `corvane intrinsic standard"}},
      {"boolean", {"TypeDeclaration", "type BOOLEAN is (FALSE, TRUE);"}},
      {"bit", {"TypeDeclaration", "type BIT is ('0', '1');"}},
      {"character", {"TypeDeclaration", "type CHARACTER is ( `corvane intrinsic character"}},
      {"severity_level", {"TypeDeclaration", "type SEVERITY_LEVEL is (NOTE, WARNING, ERROR, FAILURE);"}},
      {"universal_integer",
       {"TypeDeclaration", "type universal_integer is range -9223372036854775808 to 9223372036854775807;"}},
      {"universal_real",
       {"TypeDeclaration",
        "type universal_real is range -1.7976931348623157e+308 to 1.7976931348623157e+308;"}},
      {"integer", {"TypeDeclaration", "type INTEGER is range -2147483648 to 2147483647;"}},
      {"real",
       {"TypeDeclaration", "type REAL is range -1.7976931348623157e+308 to 1.7976931348623157e+308;"}},
      {"time",
       {"TypeDeclaration",
        "type TIME is range -9223372036854775808 to 9223372036854775807 `corvane intrinsic time"}},
      {"delay_length", {"SubtypeDeclaration", "subtype DELAY_LENGTH is TIME range 0 fs to TIME'HIGH;"}},
      {"now", {"SubprogramDeclaration", "impure function NOW return DELAY_LENGTH;"}},
      {"natural", {"SubtypeDeclaration", "subtype NATURAL is INTEGER range 0 to INTEGER'HIGH;"}},
      {"positive", {"SubtypeDeclaration", "subtype POSITIVE is INTEGER range 1 to INTEGER'HIGH;"}},
      {"string", {"TypeDeclaration", "type STRING is array (POSITIVE range <>) of CHARACTER;"}},
      {"boolean_vector", {"TypeDeclaration", "type BOOLEAN_VECTOR is array (NATURAL range <>) of BOOLEAN;"}},
      {"bit_vector", {"TypeDeclaration", "type BIT_VECTOR is array (NATURAL range <>) of BIT;"}},
      {"integer_vector", {"TypeDeclaration", "type INTEGER_VECTOR is array (NATURAL range <>) of INTEGER;"}},
      {"real_vector", {"TypeDeclaration", "type REAL_VECTOR is array (NATURAL range <>) of REAL;"}},
      {"time_vector", {"TypeDeclaration", "type TIME_VECTOR is array (NATURAL range <>) of TIME;"}},
      {"file_open_kind", {"TypeDeclaration", "type FILE_OPEN_KIND is ( `corvane intrinsic file_open_kind"}},
      {"file_open_status",
       {"TypeDeclaration", "type FILE_OPEN_STATUS is ( `corvane intrinsic file_open_status"}},
      {"foreign", {"AttributeDeclaration", "attribute FOREIGN: STRING;"}},
      {"textio_untruncated_read",
       {"SubprogramDeclaration",
        "procedure TEXTIO_UNTRUNCATED_READ (file F: TEXT; STR: out STRING; LEN: out NATURAL);"}},
      {"textio_write_real",
       {"SubprogramDeclaration",
        "procedure TEXTIO_WRITE_REAL (S: out STRING; LEN: out NATURAL; VALUE: in REAL; NDIGITS: in "
        "NATURAL);"}},
      {"textio_read_real", {"SubprogramDeclaration", "function TEXTIO_READ_REAL (S: STRING) return REAL;"}},
      {"env_stop_status", {"SubprogramDeclaration", "procedure STOP (STATUS: INTEGER);"}},
      {"env_stop", {"SubprogramDeclaration", "procedure STOP;"}},
      {"env_finish_status", {"SubprogramDeclaration", "procedure FINISH (STATUS: INTEGER);"}},
      {"env_finish", {"SubprogramDeclaration", "procedure FINISH;"}},
      {"env_resolution_limit", {"SubprogramDeclaration", "function RESOLUTION_LIMIT return DELAY_LENGTH;"}},
  };
  ASSERT_EQ(expected.size(), vhdl_tokenizer::MARKER_INTRINSIC_COUNT);
  std::map<std::string, std::vector<Marked>> found = markers_of_std();
  EXPECT_EQ(found.size(), expected.size());
  for (const auto& [name, marked] : expected) {
    auto it = found.find(name);
    ASSERT_NE(it, found.end()) << name;
    ASSERT_EQ(it->second.size(), 1u) << name;
    EXPECT_EQ(it->second[0].kind, marked.kind) << name;
    EXPECT_EQ(it->second[0].first_line.substr(0, marked.first_line.size()), marked.first_line) << name;
  }
}

}  // namespace
