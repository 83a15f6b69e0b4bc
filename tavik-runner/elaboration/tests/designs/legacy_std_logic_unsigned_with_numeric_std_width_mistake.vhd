-- A unit that uses numeric_std and std_logic_unsigned together, as old code
-- does: comparisons of std_logic_vector of different lengths by value (not
-- by the predefined lexical order), comparisons with integers, shl/shr,
-- + of an unsigned converted to a vector, synthesis attributes on signals
-- and on the architecture, a wait until with a timeout, and last the
-- classic mistake of a sum assigned to a wider target.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  signal a : std_logic_vector(3 downto 0) := "0100";
  signal b : std_logic_vector(2 downto 0) := "011";
  signal u : unsigned(3 downto 0) := "1001";
  attribute ram_style : string;
  attribute ram_style of a : signal is "block";
  attribute mark_debug : string;
  attribute mark_debug of all : signal is "true";
  attribute keep_hierarchy : string;
  attribute keep_hierarchy of bench : architecture is "yes";
  attribute async_reg : string;
begin
  process
    variable l : std_logic_vector(7 downto 0);
  begin
    report "a < b: " & boolean'image(a < b) & ", a > b: " & boolean'image(a > b)
      & ", a = ""100"": " & boolean'image(a = "100") & ", a /= b: " & boolean'image(a /= b);
    report "a >= 4: " & boolean'image(a >= 4) & ", u + 1 = " & integer'image(to_integer(u + 1));
    l := shl(x"0F", "10");
    report "shl = " & integer'image(conv_integer(l)) & ", shr = " & integer'image(conv_integer(shr(x"F0", "11")));
    l := a & b & '1';
    report "concat " & integer'image(conv_integer(l));
    l(3 downto 0) := std_logic_vector(u) + a + 3;
    report "mixed sum " & integer'image(conv_integer(l(3 downto 0)));
    wait until a'event and a = "0000" for 5 ns;
    report "wait timed out";
    -- The sum is as wide as its widest operand, not as the target.
    l := std_logic_vector(u) + a + 3;
    report "not reached";
    wait;
  end process;
end bench;
