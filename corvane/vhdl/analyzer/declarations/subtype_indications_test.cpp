#include "vhdl/analyzer/declarations/subtype_indications.h"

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
  const char* declarations;  // declarative items of an architecture, after a resolution function `rb`
  Codes expected;
  const char* place = "";  // the text under the first report, when given
};

const Row ROWS[] = {
    {"resolution function on a scalar", "signal s : rb bit;", {}},
    {"undeclared resolution functions",
     "signal s : nosuch_rb bit; subtype t is (nosuch_rb2) bit_vector;",
     {"undefined-name", "undefined-name"}},
    {"resolution function on an access type",
     "type p is access bit; subtype ps is rb p;",
     {"resolution-not-allowed"},
     "rb"},
    {"resolution function on a file type",
     "type f is file of bit; subtype fs is rb f;",
     {"resolution-not-allowed"}},
    {"element resolution on an array", "subtype s is (rb) bit_vector;", {}},
    {"element resolution on a scalar", "subtype s is (rb) bit;", {"resolution-not-allowed"}, "(rb)"},
    {"record resolution on a record", "type r is record a : bit; end record; subtype s is (a rb) r;", {}},
    {"record resolution on an array", "subtype s is (a rb) bit_vector;", {"resolution-not-allowed"}},
    {"element resolution inside a record resolution",
     "type r is record a : bit; end record; subtype s is (a (rb)) r;",
     {"resolution-not-allowed"}},
    {"uninstantiated resolution function",
     "function g generic (type t) (v : bit_vector) return bit is begin return '0'; end; signal s : g bit;",
     {"uninstantiated-call"},
     "g bit"},
    {"resolution function of another type", "signal s : rb integer;", {"no-matching-overload"}, "rb integer"},
    {"resolution function of the element type resolving the array",
     "subtype s is rb bit_vector(1 downto 0);",
     {"element-resolution-expected"},
     "rb bit_vector"},
    {"expanded name of an element resolution function resolving the array",
     "subtype s is a.rb bit_vector;",
     {"element-resolution-expected"},
     "a.rb bit_vector"},
    {"overloads of which one resolves the element type",
     "function rb (v : integer_vector) return integer is begin return 0; end;\n"
     "subtype s is rb bit_vector;",
     {"element-resolution-expected"}},
    {"resolution function of neither the array nor its element type",
     "function rx (v : integer_vector) return integer is begin return 0; end;\n"
     "subtype s is rx bit_vector;",
     {"no-matching-overload"}},
    {"record resolution with a function of another element type",
     "type r is record a : bit; b : integer; end record; subtype s is (a rb, b rb) r;",
     {"no-matching-overload"}},
    {"overloaded resolution functions, each type takes its own",
     "function rb (v : integer_vector) return integer is begin return 0; end;\n"
     "signal s : rb integer; signal t : rb bit; subtype u is (rb) integer_vector;",
     {}},
    {"predefined reductions and MAXIMUM as resolution functions",
     "subtype s is \"or\" bit; signal t : \"xor\" bit; subtype u is maximum integer; subtype v is (\"and\") "
     "boolean_vector;",
     {}},
    {"operator symbol of another type",
     "subtype s is \"or\" integer;",
     {"no-matching-overload"},
     "\"or\" integer"},
    {"operator symbol of the element type resolving the array",
     "subtype s is \"or\" bit_vector;",
     {"element-resolution-expected"},
     "\"or\" bit_vector"},
    {"instance of a generic resolution function",
     "function g generic (type t) (v : bit_vector) return bit is begin return '0'; end;\n"
     "function gi is new g generic map (t => integer); signal s : gi bit;",
     {}},
};

class ResolutionIndicationRows : public ::testing::TestWithParam<Row> {};

TEST_P(ResolutionIndicationRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(
                         "entity e is end; architecture a of e is\n"
                         "function rb (v : bit_vector) return bit is begin return v(v'left); end;\n") +
                     GetParam().declarations + " begin end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  std::string place = GetParam().place;
  if (!place.empty() && !spans.empty()) {
    std::string under = text.substr(spans[0].start, spans[0].end - spans[0].start);
    EXPECT_EQ(under, place.substr(0, place.find(' ')));
    EXPECT_EQ(spans[0].start, text.rfind(place));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ResolutionIndicationRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::declarations
