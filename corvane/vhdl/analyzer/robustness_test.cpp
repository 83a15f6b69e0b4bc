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
    // Candidates of unknown formal types beside exact ones, with more formals than fit inline.
    {"CallBesideBrokenOverloads", R"(package types_pkg is
  type t_msg_id_panel is array (t_msg_id'left to t_msg_id'right) of boolean;
  type t_sbi_bfm_config is record
  end record;
  type t_sbi_if is record
    cs : bit;
    addr : bit_vector(C_SBI_ADDR_W - 1 downto 0);
    rena : bit;
    wena : bit;
    wdata : bit_vector(C_SBI_DATA_W - 1 downto 0);
    ready : bit;
  end record;
  procedure sbi_write (constant addr_value : in bit_vector; constant data_value : in bit_vector;
                       constant msg : in string; signal clk : in bit; signal cs : inout bit;
                       signal addr : inout bit_vector; signal rena : inout bit; signal wena : inout bit;
                       signal ready : in bit; signal wdata : inout bit_vector;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT);
  procedure sbi_write (constant addr_value : in bit_vector; constant data_value : in bit_vector;
                       constant msg : in string; signal clk : in bit; signal cs : inout bit;
                       signal addr : inout bit_vector; signal rena : inout bit; signal wena : inout bit;
                       signal ready : in bit; ERROR wdata : inout bit_vector;
                       constant scope : in string := C_SCOPE; constant msg_id_panel : in t_msg_id_panel := shared_msg_id_panel;
                       constant config : in t_sbi_bfm_config := C_SBI_BFM_CONFIG_DEFAULT) is
  procedure sbi_write (constant addr_value : in bit_vector; constant data_value : in bit_vector;
                       constant msg : in string; signal clk : in bit; signal sbi_if : inout t_sbi_if;
  begin
    sbi_write(addr_value, data_value, msg, clk, sbi_if.cs, sbi_if.addr, sbi_if.rena, sbi_if.wena,
              sbi_if.ready, sbi_if.wdata, scope, msg_id_panel, config);)"},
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
