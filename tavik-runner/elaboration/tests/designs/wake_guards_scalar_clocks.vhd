-- Clocked processes on scalar clocks and enables of several types: edges, levels, asynchronous resets
-- and processes that act on every event.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal bclk : bit := '0';
  signal rst : std_logic := '1';
  signal en : boolean := false;
  signal level : integer range 0 to 3 := 0;
  signal rises, falls, both, resets, bit_rises, enabled, levels, events : natural := 0;
  signal cnt : unsigned(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns when now < 200 ns;
  bclk <= not bclk after 7 ns when now < 200 ns;
  rst <= '0' after 23 ns, 'H' after 61 ns, '0' after 67 ns;
  en <= true after 40 ns, false after 90 ns;
  level <= 1 after 33 ns, 3 after 77 ns, 2 after 120 ns;

  counter : process (clk) begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
      rises <= rises + 1;
    end if;
  end process;

  falling : process (clk) begin
    if falling_edge(clk) then falls <= falls + 1; end if;
  end process;

  edges : process (clk) begin
    if rising_edge(clk) then
      both <= both + 1;
    elsif falling_edge(clk) then
      both <= both + 10;
    end if;
  end process;

  async : process (clk, rst) begin
    if rst = '1' or rst = 'H' then
      resets <= resets + 1;
    elsif clk'event and clk = '1' then
      null;
    end if;
  end process;

  bits : process (bclk) begin
    if bclk'event and bclk = '1' then bit_rises <= bit_rises + 1; end if;
  end process;

  gated : process (clk, en) begin
    if en and rising_edge(clk) then enabled <= enabled + 1; end if;
  end process;

  on_level : process (level) begin
    if level = 3 then levels <= levels + 1; end if;
  end process;

  every : process (clk) begin
    events <= events + 1;
  end process;

  check : process begin
    wait for 250 ns;
    report "rises " & natural'image(rises) & " falls " & natural'image(falls) & " both " &
           natural'image(both) & " cnt " & integer'image(to_integer(cnt));
    report "resets " & natural'image(resets) & " bit rises " & natural'image(bit_rises) & " enabled " &
           natural'image(enabled) & " levels " & natural'image(levels) & " events " & natural'image(events);
    wait;
  end process;
end architecture;
