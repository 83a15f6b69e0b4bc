-- A 32-element vector rotated and a 32-bit counter incremented on every rising edge, both assigned whole,
-- stopped after n rising edges given by a generic. The counter starts below its wrap so that the carry
-- runs through every element; the rotated pattern changes several elements per cycle.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (n : natural := 10);
end entity tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal q : std_logic_vector(31 downto 0) := x"8000C001";
  signal count : unsigned(31 downto 0) := x"FFFFFFF8";
begin
  clk <= not clk after 5 ns;

  process (clk) is
    variable cycles : natural := 0;
  begin
    if rising_edge(clk) then
      q <= q(30 downto 0) & q(31);
      count <= count + 1;
      cycles := cycles + 1;
      if cycles = 9 then
        report "after 8: q = " & to_hstring(q) & ", count = " & to_hstring(count);
      end if;
      if cycles = n then
        report "after " & integer'image(n - 1) & ": q = " & to_hstring(q) & ", count = " & to_hstring(count);
        std.env.stop;
      end if;
    end if;
  end process;

  -- Sees every update of q: each one is the previous value rotated by one place.
  check : process (q) is
    variable previous : std_logic_vector(31 downto 0) := x"8000C001";
    variable updates : natural := 0;
  begin
    if now > 0 ns then
      assert q = previous(30 downto 0) & previous(31) report "q is not the rotated previous value" severity error;
      updates := updates + 1;
      if updates = 8 then
        report "updates seen: " & integer'image(updates);
      end if;
    end if;
    previous := q;
  end process;
end architecture bench;
