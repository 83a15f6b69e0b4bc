-- Signal assignments of one concatenation whose parts have static lengths, scheduled part by part.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture test of tb is
  subtype nibble is std_logic_vector(3 downto 0);
  signal d : std_logic_vector(7 downto 0) := "10010110";
  signal a : std_logic_vector(0 to 7) := "00110101";
  signal n : nibble := "1100";
  signal e : std_logic_vector(3 downto 0) := "0110";
  signal s : std_logic_vector(7 downto 0) := "00000000";
  signal calls : natural := 0;

  function swapped(x : nibble) return nibble is
  begin
    return x(1 downto 0) & x(3 downto 2);
  end function;

  impure function counted return std_logic is
  begin
    report "counted called";
    return '1';
  end function;
begin
  process is
  begin
    d <= d(6 downto 0) & d(7);
    a <= a(7) & a(0 to 6);
    wait for 1 ns;
    report "rotated " & to_string(d) & " " & to_string(a);
    d <= swapped(d(3 downto 0)) & n;
    a <= counted & "010" & a(1 to 3) & '0';
    wait for 1 ns;
    report "calls " & to_string(d) & " " & to_string(a);
    d <= e(0 downto 1) & d(3 downto 0) & e(3 downto 0) & e(1 downto 2);
    wait for 1 ns;
    report "null parts " & to_string(d);
    d <= transport d(0) & d(7 downto 1) after 2 ns;
    wait for 1 ns;
    report "pending " & to_string(d);
    wait for 1 ns;
    report "matured " & to_string(d);
    wait;
  end process;

  process is
  begin
    s <= "11110000" after 10 ns;
    wait for 2 ns;
    s <= reject 9 ns inertial n & n after 10 ns;
    wait for 3 ns;
    s(7 downto 4) <= "0101" after 1 ns;
    wait;
  end process;

  process (s) is
  begin
    report "s " & to_string(s);
  end process;
end architecture test;
