#include "vhdl/analyzer/context_clause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

const Row ROWS[] = {
    {"unknown library", "library nosuch; entity e is end;", {"unknown-library"}},
    {"missing package of the working library",
     "use work.nopkg.all; entity e is end;",
     {"design-unit-not-found"}},
    {"work in a context declaration",
     "context c is library work; end context;",
     {"work-in-context-declaration"}},
    {"uninstantiated generic package",
     "package g is generic (n : integer); constant k : integer := n; end; use work.g.all; entity e is end;",
     {"not-selectable"}},
    {"instance of a generic package",
     "package g is generic (n : integer); constant k : integer := n; end; "
     "package i is new work.g generic map (n => 1); use work.i.all; entity e is end;",
     {}},
    {"a package of the working library", "package p is end; use work.p.all; entity e is end;", {}},
    {"missing context declaration", "context work.noctx; entity e is end;", {"design-unit-not-found"}},
    {"a package named as a context",
     "package p is end; context work.p; entity e is end;",
     {"not-selectable"}},
    // Only STD and WORK are visible without a library clause.
    {"a library named without its library clause", "use nosuch.p.all; entity e is end;", {"undefined-name"}},
    {"a context of a library named without its library clause",
     "context nosuch.c; entity e is end;",
     {"undefined-name"}},
    {"std without its library clause", "use std.standard.all; entity e is end;", {}},
    {"a package made visible by a use clause",
     "package p is constant k : integer := 1; end; use work.p; use p.all; entity e is end;",
     {}},
    {"an alias of a package as the prefix",
     "package p is constant k : integer := 1; function f return integer; end; "
     "entity e is end; architecture a of e is alias q is work.p; use q.k; use q.f; "
     "constant c : integer := k + f; begin end;",
     {}},
    {"an alias of a package with all",
     "package p is constant k : integer := 1; end; "
     "entity e is end; architecture a of e is alias q is work.p; use q.all; constant c : integer := k; begin "
     "end;",
     {}},
    {"an alias of an uninstantiated generic package",
     "package g is generic (n : integer); constant k : integer := n; end; "
     "entity e is end; architecture a of e is alias q is work.g; use q.k; begin end;",
     {"not-selectable"}},
    {"an alias of a signal",
     "entity e is end; architecture a of e is signal s : bit; alias q is s; use q.all; begin end;",
     {"not-selectable"}},
    {"a context declaration of the working library",
     "context c is library std; use std.standard.all; end context; context work.c; entity e is end;",
     {}},
};

class ContextClauseRows : public ::testing::TestWithParam<Row> {};

TEST_P(ContextClauseRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ContextClauseRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// A use clause that names a type makes its literals (or units) and the predefined operations declared with
// it visible, as `use p.all` would for that type alone; the package's other declarations stay hidden.
constexpr const char* TYPES_PACKAGE = R"(package types_pkg is
  type status_t is (ok, failed, skipped);
  subtype small_status_t is status_t range ok to failed;
  alias status_alias_t is status_t;
  type color_t is (red, green);
  type distance_t is range 0 to 1000000 units mm; m = 1000 mm; end units;
  type word_array is array (natural range <>) of bit_vector(7 downto 0);
  function "="(l, r : color_t) return boolean;
end package;
)";

const Row TYPE_ROWS[] = {
    {"literal and equality in a package body",
     "library lib2; use lib2.types_pkg.status_t; package user_pkg is "
     "function check(status : status_t; b : boolean) return boolean; end; "
     "package body user_pkg is function check(status : status_t; b : boolean) return boolean is "
     "begin return (status = ok) or b; end function; end;",
     {}},
    {"literal in a package declaration",
     "library lib2; use lib2.types_pkg.status_t; package p is constant first : status_t := skipped; end;",
     {}},
    {"type alias in an entity and its architecture",
     "library lib2; use lib2.types_pkg.status_alias_t; entity e is port (s : in status_alias_t := skipped); "
     "end; "
     "architecture a of e is signal t : status_alias_t := failed; "
     "begin t <= ok when s /= failed else skipped; end;",
     {}},
    {"concatenation of an array type in an architecture",
     "library lib2; use lib2.types_pkg.word_array; entity e is port (a, b : in word_array(0 to 1); "
     "y : out word_array(0 to 3)); end; architecture a of e is begin y <= a & b; end;",
     {}},
    {"subtype in a declarative part, type in a process",
     "library lib2; entity e is end; architecture a of e is use lib2.types_pkg.small_status_t; "
     "signal s : small_status_t := failed; begin process use lib2.types_pkg.status_t; "
     "begin assert s /= ok and s <= failed; wait; end process; end;",
     {}},
    {"physical units",
     "library lib2; use lib2.types_pkg.distance_t; package p is constant d : distance_t := 2 m + 5 mm; end;",
     {}},
    {"explicit equality declared with the type",
     "library lib2; use lib2.types_pkg.color_t; package p is constant same : boolean := red = green; end;",
     {}},
    {"through a context declaration",
     "context status_ctx is library lib2; use lib2.types_pkg.status_t; end context; "
     "context work.status_ctx; entity e is end; "
     "architecture a of e is signal s : status_t := ok; begin s <= failed when s = ok else skipped; end;",
     {}},
    {"literals of another type of the package stay hidden",
     "library lib2; use lib2.types_pkg.status_t; package p is constant c : status_t := red; end;",
     {"undefined-name"}},
};

class UseClauseOfTypeRows : public ::testing::TestWithParam<Row> {};

TEST_P(UseClauseOfTypeRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(libraries.analyse_codes("lib2", TYPES_PACKAGE), Codes{});
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, UseClauseOfTypeRows, ::testing::ValuesIn(TYPE_ROWS), testing::row_name<Row>);

// The context items of a primary unit, context references included, hold in its secondary units.
TEST(ContextClause, ContextReferenceOfAnEntityHoldsInItsArchitecture) {
  TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(libraries.analyse_codes("lib2", "package p is type level is (low, high); end;"), Codes{});
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "context c is library lib2; use lib2.p.all; end context; "
                                    "context work.c; entity e is port (a : in level); end; "
                                    "architecture x of e is signal s : level; begin end;"),
            Codes{});
}

}  // namespace
}  // namespace vhdl_analyzer
