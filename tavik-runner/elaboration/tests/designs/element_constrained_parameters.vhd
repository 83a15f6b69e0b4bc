library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  procedure clear(signal s : out slv_array);
  procedure fill(variable a : out slv_array; v : std_logic);
end package;

package body p is
  procedure clear(signal s : out slv_array) is
  begin
    for i in s'range loop
      for j in s(i)'range loop
        s(i)(j) <= '0';
      end loop;
    end loop;
  end procedure;
  procedure fill(variable a : out slv_array; v : std_logic) is
  begin
    for i in a'range loop
      for j in a(i)'range loop
        a(i)(j) := v;
      end loop;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : slv_array(0 to 2)(5 downto 0) := (others => (others => '1'));
begin
  process
    variable a : slv_array(1 to 2)(2 downto 0);
  begin
    clear(s);
    fill(a, '1');
    wait for 1 ns;
    report to_string(s(1)) & " " & to_string(a(2)) & " " & integer'image(a(1)'length);
    fill(a(2 to 2), '0');
    report to_string(a(1)) & to_string(a(2));
    wait;
  end process;
end architecture;
