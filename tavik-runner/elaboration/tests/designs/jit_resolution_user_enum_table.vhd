-- A four-valued logic of its own, resolved by a table, driven by three processes with changing values.
package tri_pkg is
  type tri is ('Z', '0', '1', 'X');
  type tri_vector is array (natural range <>) of tri;
  function resolve_tri(s : tri_vector) return tri;
  subtype rtri is resolve_tri tri;
end package;

package body tri_pkg is
  type table_t is array (tri, tri) of tri;
  constant table : table_t := (('Z', '0', '1', 'X'), ('0', '0', 'X', 'X'), ('1', 'X', '1', 'X'),
                               ('X', 'X', 'X', 'X'));
  function resolve_tri(s : tri_vector) return tri is
    variable r : tri := 'Z';
  begin
    for i in s'range loop
      r := table(r, s(i));
    end loop;
    return r;
  end function;
end package body;

use work.tri_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_line : rtri := 'Z';
  signal step : natural := 0;
begin
  drive_a : process (step) begin
    if step mod 3 = 0 then bus_line <= '0'; else bus_line <= 'Z'; end if;
  end process;
  drive_b : process (step) begin
    if step mod 5 = 0 then bus_line <= '1'; else bus_line <= 'Z'; end if;
  end process;
  drive_c : process (step) begin
    if step mod 7 = 1 then bus_line <= '0'; else bus_line <= 'Z'; end if;
  end process;

  check : process
    variable counts : tri_vector(0 to 3);
    variable n : natural := 0;
    variable zs, zeros, ones, xs : natural := 0;
  begin
    for i in 1 to 3000 loop
      step <= i;
      wait for 1 ns;
      case bus_line is
        when 'Z' => zs := zs + 1;
        when '0' => zeros := zeros + 1;
        when '1' => ones := ones + 1;
        when 'X' => xs := xs + 1;
      end case;
      if i <= 8 then
        report "step " & integer'image(i) & " bus " & tri'image(bus_line);
      end if;
    end loop;
    report "Z " & integer'image(zs) & " 0 " & integer'image(zeros) & " 1 " & integer'image(ones) & " X " &
           integer'image(xs);
    wait;
  end process;
end architecture;
