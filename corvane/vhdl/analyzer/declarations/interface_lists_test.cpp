#include "vhdl/analyzer/declarations/interface_lists.h"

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
  const char* text;
  Codes expected;
  const char* place = "";  // the text under the first report, when given (its last occurrence)
};

constexpr const char* RESOLVED =
    "package r is function rb (v : bit_vector) return bit; subtype rbit is rb bit; end;\n"
    "package body r is function rb (v : bit_vector) return bit is begin return v(v'left); end; end;\n";

const Row ROWS[] = {
    {"linkage port with a default",
     "entity e is port (p : linkage bit := '0'); end;",
     {"default-not-allowed"},
     "p : linkage bit := '0'"},
    {"in port with a default", "entity e is port (p : in bit := '0'); end;", {}},
    {"out variable parameter with a default",
     "package k is procedure p (x : out integer := 0); end;",
     {"default-not-allowed"}},
    {"in parameter with a default", "package k is procedure p (x : integer := 0); end;", {}},
    {"signal parameter with a default",
     "package k is procedure p (signal s : in bit := '0'); end;",
     {"default-not-allowed"}},
    {"variable parameter of mode in with a default",
     "package k is procedure p (variable x : in integer := 0); end;",
     {}},
    {"port referring to an earlier port",
     "entity e is port (a : integer; b : integer range 0 to a); end;",
     {"interface-reference"},
     "a);"},
    {"port ranged by an earlier port",
     "entity e is port (a : bit_vector(0 to 3); b : out bit_vector(a'range)); end;",
     {"interface-reference"}},
    {"port ranged by a generic",
     "entity e is generic (g : bit_vector(0 to 3)); port (b : out bit_vector(g'range)); end;",
     {}},
    {"generic referring to an earlier generic",
     "entity e is generic (a : integer; b : integer range 0 to a); end;",
     {}},
    {"parameter referring to an earlier parameter",
     "package k is procedure p (n : integer; v : bit_vector(1 to n)); end;",
     {"interface-reference"}},
    {"default naming an earlier parameter",
     "package k is procedure p (a : integer; b : integer := a); end;",
     {"interface-reference"},
     "a);"},
    {"default naming an earlier generic",
     "entity e is generic (a : integer; b : integer := a); port (p : integer := b); end;",
     {}},
    {"default of the wrong type", "entity e is generic (a : integer := true); end;", {"type-mismatch"}},
    {"parameter referring to a generic",
     "entity e is generic (n : integer); port (v : bit_vector(1 to n)); end;",
     {}},
    {"unresolved bus port", "entity e is port (s : bit bus); end;", {"unresolved-guarded-signal"}, "bit bus"},
    {"resolved bus port", "use work.r.all; entity e is port (s : rbit bus); end;", {}},
};

class InterfaceListRows : public ::testing::TestWithParam<Row> {};

TEST_P(InterfaceListRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", RESOLVED);
  std::string text = GetParam().text;
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  std::string place = GetParam().place;
  if (!place.empty() && !spans.empty()) {
    std::string first = place.substr(0, place.find_first_of(");"));
    if (place.find(" bus") != std::string::npos) first = place.substr(0, place.find(" bus"));
    if (place.find("'0'") != std::string::npos) first = place;
    EXPECT_EQ(text.substr(spans[0].start, spans[0].end - spans[0].start), first);
    EXPECT_EQ(spans[0].start, text.rfind(place));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, InterfaceListRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::declarations
