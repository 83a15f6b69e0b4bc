#include "vhdl/analyzer/declarations/declarative_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::declarations {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* declarations;  // declarative items of an architecture
  Codes expected;
  const char* place = "";  // the text under the first report, when given (its last occurrence)
  const char* statements = "";
};

constexpr const char* PROTECTED =
    "type pt is protected procedure set; end protected;\n"
    "type pt is protected body procedure set is begin end; end protected body;\n";

const Row ROWS[] = {
    {"bus signal of an unresolved subtype", "signal s : bit bus;", {"unresolved-guarded-signal"}, "bit"},
    {"register signal of an unresolved subtype", "signal s : bit register;", {"unresolved-guarded-signal"}},
    {"bus signal of a resolved subtype",
     "function rb (v : bit_vector) return bit is begin return v(v'left); end; signal s : rb bit bus;",
     {}},
    {"ordinary signal of an unresolved subtype", "signal s : bit;", {}},
    {"variable of a protected type with a value",
     "",
     {"default-not-allowed"},
     "v0",
     "process variable v0 : pt; variable v : pt := v0; begin wait; end process;"},
    {"variable of a protected type", "", {}, "", "process variable v : pt; begin wait; end process;"},
    {"physical type whose range bounds are expressions",
     "type w is range 0 to 2 ** 30 - 1 units g; kg = 1000 g; end units; constant c : w := w'high;",
     {}},
    {"physical type with a real bound",
     "type w is range 0 to 1.5 units g; end units;",
     {"no-matching-overload"},
     "1.5"},
    {"physical type with a bound that is not static",
     "signal sig : integer; type w is range 0 to sig units g; end units;",
     {"not-static"},
     "sig"},
};

class ObjectDeclarationRows : public ::testing::TestWithParam<Row> {};

TEST_P(ObjectDeclarationRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string("entity e is end; architecture a of e is\n") + PROTECTED +
                     GetParam().declarations + " begin " + GetParam().statements + " end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  testing::expect_first_report_at(text, spans, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rows, ObjectDeclarationRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::declarations
