-- Calls of IEEE vector functions whose formal is associated in parts take the formal's range from the
-- parts, in the direction of its index subtype, and run the function's body; a part of another length
-- than its actual fails.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  signal hi_s : std_logic_vector(1 downto 0) := "01";
  signal lo_s : std_logic_vector(1 downto 0) := "11";
  signal sum : natural;
begin
  sum <= to_integer(arg(0 to 1) => unsigned(hi_s), arg(2 to 3) => unsigned(lo_s));
  process
    variable hi, lo : std_logic_vector(1 downto 0) := "10";
    variable x : std_logic_vector(3 downto 0);
    variable n : signed(5 downto 0);
  begin
    report "to_integer " & integer'image(to_integer(arg(0 to 1) => unsigned(hi), arg(2 to 3) => unsigned(lo)));
    x := to_x01(s(0 to 1) => hi, s(2 to 3) => "HL");
    report "to_x01 " & to_string(x);
    x := "and"(l(0 to 1) => hi, l(2) => '1', l(3) => 'H', r => "1111");
    report "and " & to_string(x);
    n := resize(arg(0) => '1', arg(1 to 2) => "01", new_size => 6);
    report "resize " & to_string(n);
    wait for 1 ns;
    report "signal " & integer'image(sum);
    hi_s <= "10";
    wait for 1 ns;
    report "signal " & integer'image(sum);
    report "long " & integer'image(to_integer(arg(0 to 1) => unsigned(hi), arg(2 to 3) => unsigned(hi & '1')));
    wait;
  end process;
end architecture;
