-- coefficient file written then read back with fixed and float textio procedures
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type coef_arr is array (0 to 4) of sfixed(1 downto -10);
  impure function load(name : string) return coef_arr is
    file f : text;
    variable l : line;
    variable c : coef_arr;
    variable ok : boolean;
    variable fl : float32;
    variable u : ufixed(3 downto -4);
    variable st : file_open_status;
  begin
    file_open(st, f, name, write_mode);
    assert st = open_ok report "cannot open" severity failure;
    for i in c'range loop
      write(l, to_sfixed(real(i) * 0.3 - 0.6, 1, -10));
      write(l, string'(" "));
      hwrite(l, to_sfixed(real(i) * 0.3 - 0.6, 1, -10));
      write(l, string'(" "));
      write(l, to_float(real(i) * 1.25, 8, 23));
      writeline(f, l);
    end loop;
    write(l, string'("10.1x 1.5"));
    writeline(f, l);
    file_close(f);
    file_open(f, name, read_mode);
    for i in c'range loop
      readline(f, l);
      read(l, c(i), ok);
      assert ok report "bad sfixed read" severity error;
      hread(l, c(i), ok);
      assert ok report "bad hex read" severity error;
      read(l, fl, ok);
      report "line " & integer'image(i) & ": " & to_string(c(i)) & " float " & to_string(fl) & " rest " & integer'image(l'length);
    end loop;
    readline(f, l);
    read(l, u, ok);
    report "bad read ok=" & boolean'image(ok) & " u=" & to_string(u);
    file_close(f);
    return c;
  end function;
  constant C : coef_arr := load("coefs.txt");
begin
  process
    variable l : line;
  begin
    for i in C'range loop
      write(l, C(i), right, 16);
      write(l, to_real(C(i)), right, 10, 4);
      owrite(l, C(i), right, 10);
      writeline(output, l);
    end loop;
    bwrite(l, to_ufixed(2.5, 3, -2));
    write(l, string'("|"));
    bwrite(l, to_float(-2.5, 5, 10));
    writeline(output, l);
    wait;
  end process;
end architecture;
