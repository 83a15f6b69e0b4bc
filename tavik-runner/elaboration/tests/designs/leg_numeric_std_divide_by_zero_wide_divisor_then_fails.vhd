library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal num : unsigned(3 downto 0) := "1010";
  signal den : unsigned(7 downto 0) := (others => '0');
  signal snum : signed(3 downto 0) := "1101";
begin
  process
    variable q : unsigned(3 downto 0);
    variable r : unsigned(7 downto 0);
    variable sq : signed(3 downto 0);
    variable sm : signed(7 downto 0);
  begin
    wait for 1 ns;
    q := num / den;
    report "10 / wide zero = " & to_string(q);
    r := num rem den;
    report "10 rem wide zero = " & to_string(r);
    sq := snum / signed(den);
    report "-3 / wide zero = " & to_string(sq);
    sm := snum mod signed(den);
    report "-3 mod wide zero = " & to_string(sm);
    den <= x"03";
    wait for 1 ns;
    report "10 / 3 = " & to_string(num / den) & " rem " & to_string(num rem den);
    q := num / den(3 downto 0);
    den <= x"00";
    wait for 1 ns;
    q := num / den(3 downto 0);
    report "not reached";
    wait;
  end process;
end architecture;
