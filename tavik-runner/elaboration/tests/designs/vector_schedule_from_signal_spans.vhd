-- Whole vectors assigned from other signals' current values in the same process: a swap, a copy read
-- after its source was assigned in the same activation, delayed and transport copies, and a vector of
-- more than 64 elements rotated.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal a : std_logic_vector(7 downto 0) := x"A5";
  signal b : std_logic_vector(7 downto 0) := x"3C";
  signal s : std_logic_vector(7 downto 0) := x"81";
  signal t : std_logic_vector(7 downto 0) := x"00";
  signal asc : std_logic_vector(0 to 7) := x"0F";
  signal d : std_logic_vector(7 downto 0) := x"00";
  signal late : std_logic_vector(7 downto 0) := x"00";
  signal big : std_logic_vector(99 downto 0) := (0 => '1', 70 => '1', others => '0');
  signal copy : std_logic_vector(99 downto 0) := (others => 'U');
begin
  clk <= not clk after 5 ns when now < 60 ns;

  step : process (clk) is
  begin
    if rising_edge(clk) then
      a <= b;
      b <= a;
      s <= s(6 downto 0) & s(7);
      t <= s;
      d <= asc;
      asc <= asc(1 to 7) & asc(0);
      late <= transport s after 2 ns;
      big <= big(98 downto 0) & big(99);
      copy <= big after 1 ns;
    end if;
  end process step;

  watch : process (clk) is
  begin
    if falling_edge(clk) then
      report "a=" & to_hstring(a) & " b=" & to_hstring(b) & " s=" & to_hstring(s) & " t=" & to_hstring(t) &
        " asc=" & to_hstring(asc) & " d=" & to_hstring(d) & " late=" & to_hstring(late);
      report "big=" & to_hstring(big) & " copy=" & to_hstring(copy);
    end if;
  end process watch;
end architecture test;
