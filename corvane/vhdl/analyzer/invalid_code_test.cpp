// Invalid VHDL that another analyzer refuses, each beside a valid near-copy: the invalid text gets the
// expected diagnostics, the valid one none.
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
  const char* invalid;
  Codes expected;
  const char* valid;
};

const Row ROWS[] = {
    {"process label read as a value",
     "entity e is end; architecture a of e is begin "
     "p : process variable v : integer; begin v := p; wait; end process; end;",
     {"no-matching-overload"},
     "entity e is end; architecture a of e is constant p0 : integer := 1; begin "
     "p : process variable v : integer; begin v := p0; report p'path_name; wait; end process; end;"},
    {"instance label as an actual, hiding a constant of the same name",
     "package k is constant blur : integer := 1; end; use work.k.all; "
     "entity c is generic (g : integer); end; architecture a of c is begin end; "
     "use work.k.all; entity e is end; architecture a of e is begin "
     "blur : entity work.c generic map (g => blur); end;",
     {"no-matching-overload"},
     "package k is constant blur : integer := 1; end; use work.k.all; "
     "entity c is generic (g : integer); end; architecture a of c is begin end; "
     "use work.k.all; entity e is end; architecture a of e is begin "
     "smooth : entity work.c generic map (g => blur); end;"},
    {"block and loop labels in expressions",
     "entity e is end; architecture a of e is signal s : integer; begin b : block begin end block; "
     "s <= b; process begin l : for i in 0 to 1 loop s <= l; end loop; wait; end process; end;",
     {"no-matching-overload", "no-matching-overload"},
     "entity e is end; architecture a of e is signal s : integer; begin b : block begin end block; "
     "s <= 1; process begin l : for i in 0 to 1 loop s <= i; exit l when i = 1; end loop; wait; end process; "
     "end;"},
    {"attribute the entity was never given",
     "entity e is end; architecture a of e is constant c : bit_vector(3 downto 0) := \"0000\"; "
     "constant n : integer := c'lenght; begin end;",
     {"undefined-name"},
     "entity e is end; architecture a of e is constant c : bit_vector(3 downto 0) := \"0000\"; "
     "constant n : integer := c'length; begin end;"},
    {"index constraint on a constrained array subtype",
     "entity e is end; architecture a of e is subtype byte is bit_vector(7 downto 0); "
     "signal s : byte(3 downto 0); begin end;",
     {"already-constrained"},
     "entity e is end; architecture a of e is subtype bits is bit_vector; "
     "signal s : bits(3 downto 0); begin end;"},
    {"case choice that is not locally static",
     "entity e is port (x : in integer; c : in integer); end; architecture a of e is begin "
     "process (x) begin case x is when c => null; when others => null; end case; end process; end;",
     {"not-static"},
     "entity e is port (x : in integer); end; architecture a of e is constant c : integer := 3; begin "
     "process (x) begin case x is when c => null; when others => null; end case; end process; end;"},
    {"subtype declaration in a protected type declaration",
     "package p is type pt is protected subtype s is integer range 0 to 3; procedure q; end protected; end;",
     {"declaration-not-allowed"},
     "package p is type pt is protected procedure q; end protected; end;"},
    {"access type to a protected type",
     "package p is type pt is protected procedure q; end protected; type pa is access pt; end;",
     {"type-not-allowed"},
     "package p is type pt is protected procedure q; end protected; type pa is access integer; end;"},
    {"selected name into an uninstantiated package",
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "entity e is end; architecture a of e is constant m : integer := work.gp.k; begin end;",
     {"not-selectable"},
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "package ip is new work.gp generic map (n => 1); "
     "entity e is end; architecture a of e is constant m : integer := work.ip.k; begin end;"},
    {"subtype attribute where a named entity is required",
     "entity e is end; architecture a of e is signal s : bit; attribute foo : integer; "
     "attribute foo of s'subtype : signal is 1; begin end;",
     {"unexpected-token"},
     "entity e is end; architecture a of e is signal s : bit; attribute foo : integer; "
     "attribute foo of s : signal is 1; begin end;"},
};

class InvalidCode : public ::testing::TestWithParam<Row> {};

TEST_P(InvalidCode, InvalidIsReportedAndValidIsNot) {
  {
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(libraries.analyse_codes("work", GetParam().invalid), GetParam().expected);
  }
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().valid), Codes{});
}

INSTANTIATE_TEST_SUITE_P(Rows, InvalidCode, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
