-- A register file and a tri-state bus written with guarded blocks: guarded signal assignments on
-- rising edges, a bus kind signal of a resolved subtype whose drivers disconnect when their guard
-- falls, a register kind signal that keeps its value, a disconnection specification with a delay,
-- and a guard expression that names 'stable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wired_pkg is
  type int_array is array (natural range <>) of integer;
  function wired_sum(values : int_array) return integer;
  subtype summed is wired_sum integer;
end package;

package body wired_pkg is
  function wired_sum(values : int_array) return integer is
    variable total : integer := 0;
  begin
    for i in values'range loop
      total := total + values(i);
    end loop;
    return total;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wired_pkg.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal sel : natural range 0 to 3 := 0;
  signal load : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal data_bus : std_logic_vector(7 downto 0) bus;
  signal total : summed bus := 0;
  signal held : summed register := 0;
  signal r0, r1 : std_logic_vector(7 downto 0) := x"00";
  signal done : boolean := false;
  disconnect total : summed after 1 ns;
begin
  clk <= not clk after 5 ns when not done;

  write_port : block (rising_edge(clk) and load = '1')
  begin
    r0 <= guarded din when sel = 0 else r0;
    r1 <= guarded din when sel = 1 else r1;
  end block;

  drive0 : block (sel = 0 and load = '0')
  begin
    data_bus <= guarded r0;
    total <= guarded to_integer(unsigned(r0));
    held <= guarded 1000 + to_integer(unsigned(r0));
  end block;

  drive1 : block (sel = 1 and load = '0')
  begin
    data_bus <= guarded r1;
    total <= guarded to_integer(unsigned(r1));
    held <= guarded 2000 + to_integer(unsigned(r1));
  end block;

  always_on : block (true)
  begin
    total <= guarded 1;
  end block;

  quiet_watch : block (clk'stable(3 ns) and clk = '0')
  begin
    process (guard)
    begin
      if guard and now < 40 ns then
        report "clock low and stable at " & time'image(now);
      end if;
    end process;
  end block;

  stimulus : process
  begin
    wait until falling_edge(clk);
    load <= '1';
    sel <= 0;
    din <= x"2A";
    wait until falling_edge(clk);
    sel <= 1;
    din <= x"15";
    wait until falling_edge(clk);
    load <= '0';
    sel <= 0;
    wait for 2 ns;
    report "sel 0: bus " & to_hstring(data_bus) & " total " & integer'image(total) & " held " & integer'image(held);
    sel <= 1;
    wait for 2 ns;
    report "sel 1: bus " & to_hstring(data_bus) & " total " & integer'image(total) & " held " & integer'image(held);
    sel <= 2;
    wait for 0.5 ns;
    report "sel 2 after 0.5 ns: bus " & to_string(data_bus) & " total " & integer'image(total);
    wait for 1 ns;
    report "sel 2 after 1.5 ns: bus " & to_string(data_bus) & " total " & integer'image(total) & " held " & integer'image(held);
    done <= true;
    wait;
  end process;
end architecture;
