#include "vhdl/analyzer/declarations/alias_static_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::declarations {
namespace {

using testing::TestLibraries;

constexpr const char* THROUGH_ACCESS =
    "the aliased name of an object must be a static name, not one through an access value";
constexpr const char* INDEXED = "the aliased name of an object must be a static name";

struct Row {
  const char* name;
  const char* declarations;  // declarative items of a process
  const char* detail;        // the detail of the one not-static report; none when the alias is valid
  const char* place = "";    // the text under the report
};

const Row ROWS[] = {
    {"dereference", "variable l : bv_ptr := new bit_vector'(\"10\"); alias a is l.all;", THROUGH_ACCESS,
     "l.all"},
    {"element of a designated array", "variable l : bv_ptr; alias a is l(1);", THROUGH_ACCESS, "l(1)"},
    {"slice of a designated array", "variable l : bv_ptr; alias a is l(0 to 1);", THROUGH_ACCESS,
     "l(0 to 1)"},
    {"element of a designated record", "variable r : node_ptr; alias a is r.value;", THROUGH_ACCESS,
     "r.value"},
    {"through a chain of records", "variable r : node_ptr; alias a is r.next_node.value;", THROUGH_ACCESS,
     "r.next_node.value"},
    {"index by a variable", "variable j : integer := 0; variable v : bit_vector(0 to 1); alias a is v(j);",
     INDEXED, "v(j)"},
    {"access variable itself", "variable l : bv_ptr; alias a is l;", nullptr},
    {"element of an array of access values", "variable ps : ptrs; alias a is ps(1);", nullptr},
    {"access field of a record", "variable h : holder; alias a is h.p;", nullptr},
    {"shared variable by an expanded name", "alias a is work.pk.counter;", nullptr},
};

class AliasStaticNames : public ::testing::TestWithParam<Row> {};

TEST_P(AliasStaticNames, ReportsNamesThatAreNotStatic) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", "package pk is shared variable counter : integer; end;");
  std::string text = std::string(
                         "entity e is end; architecture a of e is\n"
                         "  type bv_ptr is access bit_vector;\n"
                         "  type node; type node_ptr is access node;\n"
                         "  type node is record value : integer; next_node : node_ptr; end record;\n"
                         "  type ptrs is array (0 to 1) of bv_ptr;\n"
                         "  type holder is record p : bv_ptr; end record;\n"
                         "begin process\n") +
                     GetParam().declarations + "\nbegin wait; end process; end;";
  std::vector<std::shared_ptr<vhdl_ast::DesignUnit>> units = libraries.add("work", text);
  std::vector<std::string> codes;
  for (const auto& unit : units)
    for (const std::string& code : TestLibraries::codes(*unit)) codes.push_back(code);
  if (GetParam().detail == nullptr) {
    EXPECT_TRUE(codes.empty()) << codes.size() << " reports, the first " << codes[0];
    return;
  }
  ASSERT_EQ(codes, std::vector<std::string>{"not-static"});
  const vhdl_diagnostic::Diagnostic& diagnostic = units.back()->diagnostics()[0];
  const auto* detail = std::get_if<vhdl_diagnostic::Text>(&diagnostic.payload);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->text, GetParam().detail);
  EXPECT_EQ(text.substr(diagnostic.span.start, diagnostic.span.end - diagnostic.span.start),
            GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rows, AliasStaticNames, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::declarations
