library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type matrix_t is array (0 to 1, 5 downto 3) of integer;
  type window_t is array (2 to 4) of bit;
  signal bus_lines : std_logic_vector(11 downto 8) := "10Z1";

  -- Positions of the '1' bits, the loop parameter typed by the parameter's index subtype.
  function ones_at(v : std_logic_vector) return string is
    variable l : line;
  begin
    for i in v'range loop
      if v(i) = '1' then
        write(l, i);
        write(l, ' ');
      end if;
    end loop;
    return l.all;
  end function;
begin
  process
    variable l : line;
    variable counts : integer_vector(0 to 3) := (7, 8, 9, 10);
    variable m : matrix_t := ((1, 2, 3), (4, 5, 6));
    variable name : string(1 to 3) := "abc";
  begin
    for i in name'range loop
      write(l, i);
      write(l, name(i));
    end loop;
    writeline(output, l);
    for i in counts'reverse_range loop
      write(l, i);
      write(l, string'("=") & to_string(counts(i)) & " ");
    end loop;
    writeline(output, l);
    for j in m'range(2) loop
      write(l, m(1, j));
    end loop;
    for j in m'reverse_range(1) loop
      write(l, m(j, 3));
    end loop;
    for k in window_t'range loop
      write(l, k);
    end loop;
    writeline(output, l);
    for i in bus_lines'range loop
      write(l, i);
      write(l, std_logic'image(bus_lines(i)));
    end loop;
    writeline(output, l);
    report "ones at " & ones_at("01101") & "/ " & ones_at(bus_lines);
    wait;
  end process;
end architecture;
