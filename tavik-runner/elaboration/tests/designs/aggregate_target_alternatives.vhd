-- Conditional and selected assignments to aggregate targets: a literal alternative takes the type that a
-- qualified alternative gives the target.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal sel : natural range 0 to 2 := 0;
  signal en : std_logic := '0';
  signal a, b : unsigned(3 downto 0) := "0000";
  signal carry, c2 : std_logic;
  signal sum, s2 : unsigned(3 downto 0);
  signal hi, lo : std_logic_vector(1 downto 0);
begin
  (carry, sum) <= ('0' & a) + b when en = '1' else "00000";
  with sel select (hi, lo) <= std_logic_vector'("1001") when 1, "0110" when 2, "0000" when others;
  process
    variable vc : std_logic;
    variable vs : unsigned(3 downto 0);
  begin
    a <= "1001";
    b <= "1000";
    wait for 1 ns;
    report "carry=" & std_logic'image(carry) & " sum=" & to_string(sum) & " hi=" & to_string(hi) &
      " lo=" & to_string(lo);
    en <= '1';
    sel <= 1;
    wait for 1 ns;
    report "carry=" & std_logic'image(carry) & " sum=" & to_string(sum) & " hi=" & to_string(hi) &
      " lo=" & to_string(lo);
    sel <= 2;
    (c2, s2) <= unsigned'("10101") when en = '0' else "01010";
    wait for 1 ns;
    report "hi=" & to_string(hi) & " lo=" & to_string(lo) & " c2=" & std_logic'image(c2) & " s2=" &
      to_string(s2);
    (vc, vs) := unsigned'("11100") when sel = 2 else "00011";
    report "vc=" & std_logic'image(vc) & " vs=" & to_string(vs);
    wait;
  end process;
end;
