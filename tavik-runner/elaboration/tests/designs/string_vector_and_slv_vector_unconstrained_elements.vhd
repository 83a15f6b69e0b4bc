library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package sv_pkg is
  type string_vector is array (natural range <>) of string;
  type slv_vector is array (natural range <>) of std_logic_vector;
  type u_matrix is array (natural range <>, natural range <>) of unsigned(3 downto 0);
  function join(v : string_vector; sep : string) return string;
  function longest(v : string_vector) return natural;
  function slv_or_reduce(v : slv_vector) return std_logic_vector;
  function image(v : slv_vector) return string;
  function transpose(m : u_matrix) return u_matrix;
  function image(m : u_matrix) return string;
end package;
package body sv_pkg is
  function join(v : string_vector; sep : string) return string is
  begin
    if v'length = 0 then return ""; end if;
    if v'length = 1 then return v(v'low); end if;
    return v(v'low) & sep & join(v(v'low + 1 to v'high), sep);
  end function;
  function longest(v : string_vector) return natural is
  begin
    return v'element'length;
  end function;
  function slv_or_reduce(v : slv_vector) return std_logic_vector is
    variable r : v'element := (others => '0');
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;
  function image(v : slv_vector) return string is
  begin
    if v'length = 0 then return "-"; end if;
    if v'length = 1 then return to_string(v(v'low)); end if;
    return to_string(v(v'low)) & "," & image(v(v'low + 1 to v'high));
  end function;
  function transpose(m : u_matrix) return u_matrix is
    variable r : u_matrix(m'range(2), m'range(1));
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        r(j, i) := m(i, j);
      end loop;
    end loop;
    return r;
  end function;
  function image(m : u_matrix) return string is
    variable l : string(1 to m'length(1) * (m'length(2) + 1));
    variable p : positive := 1;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        l(p) := to_hstring(m(i, j))(1);
        p := p + 1;
      end loop;
      l(p) := '/';
      p := p + 1;
    end loop;
    return l;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sv_pkg.all;
entity tb is end;
architecture sim of tb is
  constant NAMES : string_vector := ("red  ", "green", "blue ");
  constant REGS : slv_vector(0 to 3)(7 downto 0) := (x"01", x"10", x"80", x"0c");
  signal bus_s : slv_vector(1 to 2)(3 downto 0) := ("1100", "0011");
  constant M : u_matrix(0 to 1, 0 to 2) := ((x"1", x"2", x"3"), (x"a", x"b", x"c"));
begin
  process
    variable sv : string_vector(0 to 1)(1 to 3) := ("abc", "xyz");
  begin
    report "join " & join(NAMES, "|") & " longest " & integer'image(longest(NAMES)) & " n " & integer'image(NAMES'length);
    report "join2 " & join(sv, ", ") & " " & join(NAMES(1 to 1), "-") & "." & join(NAMES(2 to 1), "-") & ".";
    sv(1) := "q_r";
    sv(0)(2) := '#';
    report "sv " & sv(0) & sv(1) & " elem range " & integer'image(sv'element'left) & " to " & integer'image(sv'element'right);
    report "or " & to_string(slv_or_reduce(REGS)) & " " & to_string(slv_or_reduce(bus_s));
    report "regs " & image(REGS) & " bus " & image(bus_s) & " " & image(REGS(2 to 1));
    bus_s(2) <= "1111";
    bus_s(1)(0) <= '1';
    wait for 1 ns;
    report "bus " & image(bus_s);
    report "M " & image(M) & " T " & image(transpose(M));
    wait;
  end process;
end;
