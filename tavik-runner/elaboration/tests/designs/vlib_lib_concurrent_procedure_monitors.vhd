library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.checks_pkg.all;
use vlib.strutil_pkg.all;

package monitors is
  procedure watch_onehot(signal v : in std_logic_vector; id : id_t; name : string);
  procedure clock_gen(signal clk : out std_logic; period : time; signal stop : in boolean);
end package;

package body monitors is
  procedure watch_onehot(signal v : in std_logic_vector; id : id_t; name : string) is
    variable ones : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    if ones /= 1 and now > 0 ns then
      alert(id, name & " is not one-hot: " & bin(v), WARNING);
    end if;
  end procedure;

  procedure clock_gen(signal clk : out std_logic; period : time; signal stop : in boolean) is
  begin
    clk <= '0';
    while not stop loop
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
    wait;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.checks_pkg.all;
use work.monitors.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic;
  signal stop : boolean := false;
  signal state : std_logic_vector(3 downto 0) := "0001";
  constant id : id_t := alog.new_id("mon");
begin
  clock_gen(clk, 10 ns, stop);
  watch_onehot(state, id, "state");
  check_on_edge : check_equal(state(0) or state(1) or state(2) or state(3), '1', "some state bit", id);

  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      n := n + 1;
      case n is
        when 3 => state <= "0011";
        when 4 => state <= "0000";
        when 9 => stop <= true;
        when others => state <= state(2 downto 0) & state(3);
      end case;
    end if;
  end process;

  process
  begin
    wait until stop;
    wait for 20 ns;
    end_of_test("conc_calls");
  end process;
end architecture;
