// Broken texts never stop the analysis.
#include <gtest/gtest.h>

#include <string>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;

constexpr std::string_view TEXT = R"(library ieee; use work.p.all;
package p is
  type t; type a is access t; type t is record x : integer; end record;
  type e is (one, two); type bv is array (natural range <>) of bit;
  constant c : integer; procedure q (x : in integer; signal s : out bit);
  function f (x : integer) return integer;
  component comp generic (g : integer := 1); port (p : in bit); end component;
  type pt is protected procedure m; end protected;
  package inner is constant k : e := one; end package;
end package p;
package body p is
  constant c : integer := 3;
  procedure q (x : in integer; signal s : out bit) is begin s <= '1'; end procedure;
  function f (x : integer) return integer is variable v : integer := x; begin
    for i in 0 to 3 loop v := v + i; end loop; return v; end function;
  type pt is protected body procedure m is begin null; end procedure; end protected body;
end package body;
entity ent is generic (n : natural := 2); port (d : in bit_vector(0 to n - 1)); end entity;
architecture rtl of work.ent is
  signal s : bit;
begin
  lbl : process begin if s = '1' then null; elsif s = '0' then null; end if; wait on s; end process;
  g : for i in 0 to 1 generate signal t : bit; begin end generate;
  b : block is begin end block;
end architecture;
context ctx is library ieee; use ieee.std_logic_1164.all; end context;
)";

TEST(Robustness, EveryPrefixOfAMixedTextIsAnalysed) {
  for (std::size_t length = 0; length <= TEXT.size(); length += 11) {
    TestLibraries libraries;
    libraries.add_standard();
    libraries.add("lib", TEXT.substr(0, length));
  }
}

TEST(Robustness, WholeTextAnalysesAgainstItself) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", "package std_logic_1164 is type std_ulogic is ('U', '0', '1'); end;");
  for (int round = 0; round < 2; ++round) {
    std::vector<std::string> codes;
    for (const auto& unit : libraries.add("lib", TEXT))
      for (std::string& code : TestLibraries::codes(*unit)) codes.push_back(std::move(code));
    EXPECT_EQ(codes, std::vector<std::string>{}) << "round " << round;
  }
}

// Malformed constructs the parser recovers from; the analysis reports them and goes on.
struct MalformedRow {
  std::string_view name;
  std::string_view text;
};

constexpr MalformedRow MALFORMED[] = {
    {"KeywordAmongRecordElements", "package p is type r is record a : integer; return end record; end;"},
};

TEST(Robustness, MalformedConstructsAreReported) {
  for (const MalformedRow& row : MALFORMED) {
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_FALSE(libraries.analyse_codes("lib", row.text).empty()) << row.name;
  }
}

}  // namespace
}  // namespace vhdl_analyzer
