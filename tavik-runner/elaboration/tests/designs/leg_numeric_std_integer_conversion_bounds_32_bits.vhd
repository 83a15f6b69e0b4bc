library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal wide : std_logic_vector(31 downto 0) := x"7FFFFFFF";
begin
  process
    variable s : signed(31 downto 0);
    variable u : unsigned(40 downto 0);
  begin
    wait for 1 ns;
    report "to_integer 7FFFFFFF = " & integer'image(to_integer(unsigned(wide)));
    report "to_integer signed 80000000 = " & integer'image(to_integer(signed'(x"80000000")));
    s := to_signed(integer'low, 32);
    report "to_signed low = " & to_hstring(s);
    u := to_unsigned(integer'high, 41);
    report "to_unsigned high 41 = " & to_hstring(u);
    u := (others => '0');
    u(30 downto 0) := (others => '1');
    report "41-bit with 31 ones = " & integer'image(to_integer(u));
    report "signed 33-bit -1 = " & integer'image(to_integer(to_signed(-1, 33)));
    wide <= x"80000000";
    wait for 1 ns;
    report "to_integer 80000000 unsigned next";
    report "value " & integer'image(to_integer(unsigned(wide)));
    report "not reached";
    wait;
  end process;
end architecture;
