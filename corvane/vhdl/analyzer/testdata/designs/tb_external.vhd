-- Testbench reaching into the design with external names, signal attributes,
-- 'path_name/'instance_name, postponed processes and concurrent assertions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ext_dut is
  port (clk : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of ext_dut is
  signal internal_count : unsigned(3 downto 0) := (others => '0');
  signal stage : std_logic_vector(3 downto 0);
  constant DEPTH : natural := 4;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      stage <= d;
      q <= stage;
      internal_count <= internal_count + 1;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb_ext is
end entity;

architecture sim of tb_ext is
  signal clk : std_logic := '0';
  signal d, q : std_logic_vector(3 downto 0) := (others => '0');
  signal stop_clock : boolean := false;
  alias dut_count is <<signal .tb_ext.dut.internal_count : unsigned(3 downto 0)>>;
begin
  clk <= '0' when stop_clock else not clk after 5 ns;

  dut : entity work.ext_dut port map (clk => clk, d => d, q => q);

  check_stable : assert q'stable(2 ns) or rising_edge(clk) or q'last_value /= q
    report "q glitched in " & check_stable'path_name severity warning;

  postponed process (q)
  begin
    report "q is now " & to_string(q) & " (was " & to_string(q'last_value) & ") at "
         & sim'instance_name;
  end process;

  stimulus : process
    alias stage is <<signal dut.stage : std_logic_vector(3 downto 0)>>;
    constant DUT_DEPTH : natural := <<constant .tb_ext.dut.DEPTH : natural>>;
    variable since : time;
  begin
    for i in 0 to 15 loop
      d <= std_logic_vector(to_unsigned(i, 4));
      wait until rising_edge(clk);
      wait for 1 ns;
      assert stage = d report "stage lags" severity error;
      since := clk'last_event;
      assert since <= 1 ns;
      assert d'active or not d'active;
      assert dut_count'last_active >= 0 ns;
    end loop;
    assert to_integer(dut_count) >= 15;
    d <= (others => 'Z');
    wait until q'event for 50 ns;
    assert clk'delayed(1 ns) = clk or clk'delayed(1 ns) /= clk;
    assert d'quiet or d'transaction = '0' or d'transaction = '1';
    assert DUT_DEPTH = 4;
    stop_clock <= true;
    wait for 10 ns;
    finish;
  end process;
end architecture;
