library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type inputs_t is array (natural range <>) of line;
begin
  process
    variable inputs : inputs_t(0 to 13);
    variable l : line;
    variable v4 : std_logic_vector(3 downto 0);
    variable v6 : std_logic_vector(5 downto 0);
    variable v8 : std_logic_vector(7 downto 0);
    variable v10 : std_logic_vector(9 downto 0);
    variable u : std_ulogic;
    variable ok : boolean;
  begin
    inputs := (new string'("A5"), new string'("  a5 "), new string'("1_F"), new string'("XZ"),
               new string'("G1"), new string'("3FF"), new string'("_12"), new string'("12_"),
               new string'(""), new string'("  "), new string'("0101 1"), new string'("1__0"),
               new string'("777"), new string'("-1"));
    for i in inputs'range loop
      l := new string'(inputs(i).all);
      hread(l, v8, ok);
      write(l, string'(""));
      report "hread8 [" & inputs(i).all & "] ok=" & boolean'image(ok) & " v=" & to_string(v8)
        & " rest=[" & l.all & "]";
      deallocate(l);
      l := new string'(inputs(i).all);
      hread(l, v10, ok);
      report "hread10 [" & inputs(i).all & "] ok=" & boolean'image(ok) & " v=" & to_string(v10);
      deallocate(l);
      l := new string'(inputs(i).all);
      oread(l, v6, ok);
      report "oread6 [" & inputs(i).all & "] ok=" & boolean'image(ok) & " v=" & to_string(v6);
      deallocate(l);
      l := new string'(inputs(i).all);
      read(l, v4, ok);
      report "read4 [" & inputs(i).all & "] ok=" & boolean'image(ok) & " v=" & to_string(v4);
      deallocate(l);
      l := new string'(inputs(i).all);
      read(l, u, ok);
      report "read1 [" & inputs(i).all & "] ok=" & boolean'image(ok) & " v=" & std_ulogic'image(u);
      deallocate(l);
    end loop;
    l := new string'("Q7");
    hread(l, v8);
    report "after hread without good: " & to_string(v8);
    wait;
  end process;
end architecture;
