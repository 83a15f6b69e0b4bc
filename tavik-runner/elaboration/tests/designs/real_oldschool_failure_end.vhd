-- An old-style bench that ends the simulation with a failure assertion, as much legacy code does:
-- a counter with an enable, a stimulus process that checks with assert statements of every severity,
-- a clock that keeps running, and `report ... severity failure` as the end of the test.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (max : natural := 9);
  port (clk, rst, en : in std_logic; q : out natural range 0 to max; tc : out std_logic);
end entity;

architecture rtl of counter is
  signal value : natural range 0 to max := 0;
begin
  q <= value;
  tc <= '1' when value = max else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        value <= 0;
      elsif en = '1' then
        if value = max then
          value <= 0;
        else
          value <= value + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal q : natural range 0 to 5;
  signal tc : std_logic;
begin
  clk <= not clk after 10 ns;
  dut : entity work.counter generic map (max => 5) port map (clk, rst, en, q, tc);

  stimulus : process
  begin
    wait until falling_edge(clk);
    rst <= '0';
    en <= '1';
    for i in 1 to 5 loop
      wait until falling_edge(clk);
      assert q = i report "count " & integer'image(q) & " /= " & integer'image(i) severity error;
    end loop;
    assert tc = '1' report "no terminal count" severity error;
    assert tc = '0' report "terminal count reached at " & time'image(now) severity note;
    wait until falling_edge(clk);
    assert q = 0 report "no wrap" severity error;
    assert q /= 0 report "wrapped to zero" severity warning;
    en <= '0';
    wait for 100 ns;
    assert q = 0 report "counter moved while disabled: " & integer'image(q) severity error;
    report "end of simulation" severity failure;
    wait;
  end process;
end architecture;
