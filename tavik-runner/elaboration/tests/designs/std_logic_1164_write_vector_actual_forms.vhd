library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use std.textio.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic_vector(3 downto 0) := "10ZX";
  signal u : unsigned(0 to 4) := "1H0L-";
  function rev(x : std_ulogic_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(x'reverse_range);
  begin
    for i in x'range loop r(i) := x(i); end loop;
    return r;
  end function;
  procedure put(variable l : inout line; v : std_logic_vector) is
  begin
    write(l, v, left, 6);
  end procedure;
begin
  process
    variable l : line;
    variable v : std_logic_vector(7 downto 0) := "01UXZWLH";
    alias av : std_logic_vector(0 to 7) is v;
    variable fld : natural := 10;
    variable side_v : side := left;
  begin
    wait for 1 ns;
    write(l, s); write(l, ' '); write(l, std_logic_vector(u)); write(l, ' ');
    write(l, av(1 to 3)); write(l, ' '); write(l, v(7 downto 6) & "--");
    write(l, rev(v), field => 9); write(l, value => v(-1 downto 0), justified => right, field => 2);
    write(L => l, VALUE => s, JUSTIFIED => side_v, FIELD => fld);
    bwrite(l, s & s, right, 3);
    put(l, s);
    write(l, std_ulogic_vector'("01"), left);
    writeline(output, l);
    v := (others => '1');
    write(l, v, right, fld + 1);
    writeline(output, l);
    fld := 0;
    write(l, s, left, fld);
    report "line: " & l.all;
    wait;
  end process;
end;
