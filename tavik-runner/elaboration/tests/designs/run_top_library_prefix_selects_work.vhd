library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_util is
  constant PERIOD : time := 10 ns;
  procedure tick(signal clk : in std_logic; n : positive);
end package;

package body tb_util is
  procedure tick(signal clk : in std_logic; n : positive) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library rtl_lib;
use work.tb_util.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal load, zero : std_logic := '0';
  signal value, count : unsigned(5 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not done;
  dut : entity rtl_lib.down_counter generic map (W => 6) port map (clk, load, value, count, zero);
  process
  begin
    value <= to_unsigned(5, 6);
    load <= '1';
    tick(clk, 1);
    load <= '0';
    wait until zero = '1';
    report "zero after loading 5 at " & time'image(now) & ", count " & integer'image(to_integer(count));
    tick(clk, 3);
    assert count = 0 report "the counter left zero" severity failure;
    done <= true;
    wait;
  end process;
end architecture;
