-- std_logic_arith overloads told apart by their result type: the sum of two
-- unsigned of different widths into a std_logic_vector and into an
-- unsigned, signed times unsigned, a difference qualified as
-- std_logic_vector, and comparisons with an integer.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  signal a : unsigned(3 downto 0) := "1100";
  signal b : unsigned(5 downto 0) := "000111";
  signal s : signed(3 downto 0) := "1010";
  signal v : std_logic_vector(5 downto 0);
  signal w : std_logic_vector(8 downto 0);
begin
  v <= a + b;
  w <= s * a;
  process
    variable u : unsigned(5 downto 0);
  begin
    wait for 1 ns;
    u := a + b;
    report "slv sum " & integer'image(conv_integer(unsigned(v))) & ", unsigned sum " & integer'image(conv_integer(u))
      & ", signed*unsigned " & integer'image(conv_integer(signed(w)));
    report "a - b as slv " & integer'image(conv_integer(signed(std_logic_vector'(a - b))));
    report "unsigned(v) >= a " & boolean'image(unsigned(v) >= a) & ", s = -6 " & boolean'image(s = -6);
    wait;
  end process;
end bench;
