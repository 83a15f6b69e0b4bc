-- A register dump of the kind a debug log prints: fields in hexadecimal and octal with unknown and
-- high-impedance bits, signed fields, a physical type of its own for distances, enumerations with
-- extended identifiers and character literals read back through 'value, and extreme images.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type distance is range 0 to 1e9
    units
      um;
      mm = 1000 um;
      m = 1000 mm;
    end units;
  type mode_t is (idle, \Run-Fast\, \run-fast\, 'x');
  type reg_t is record
    name  : string(1 to 6);
    value : std_logic_vector(9 downto 0);
  end record;
  type reg_array is array (natural range <>) of reg_t;
  constant REGS : reg_array := (
    ("CTRL  ", "0000110101"),
    ("STATUS", "Z1-0HL10XU"),
    ("BUS   ", "ZZZZZZZZZZ"),
    ("WEAK  ", "HHLLHHLLWW"));

  procedure dump(r : reg_t) is
    variable l : line;
  begin
    write(l, r.name);
    write(l, string'(" bin "));
    write(l, to_string(r.value));
    write(l, string'(" hex "));
    write(l, to_hstring(r.value), right, 4);
    write(l, string'(" oct "));
    write(l, to_ostring(r.value), right, 5);
    write(l, string'(" x01 "));
    write(l, to_string(to_x01(r.value)));
    writeline(output, l);
  end procedure;
begin
  process
    variable s    : signed(5 downto 0) := "101010";
    variable d    : distance := 2 m + 3 mm;
    variable mode : mode_t;
    variable l    : line;
    variable tiny : real := 1.0e-310;
  begin
    for i in REGS'range loop
      dump(REGS(i));
    end loop;
    write(l, "signed " & to_hstring(s) & " " & to_ostring(s) & " as unsigned " & to_hstring(unsigned(s))
      & " value " & integer'image(to_integer(s)));
    writeline(output, l);
    write(l, "distance " & distance'image(d) & " = " & to_string(d / 1 mm) & " mm, unit " & distance'image(mm)
      & ", pos " & integer'image(distance'pos(d)));
    writeline(output, l);
    mode := mode_t'value("\Run-Fast\");
    write(l, "modes " & mode_t'image(mode) & " pos " & integer'image(mode_t'pos(mode)));
    mode := mode_t'value("\run-fast\");
    write(l, ", " & mode_t'image(mode) & " pos " & integer'image(mode_t'pos(mode)));
    mode := mode_t'value(" IDLE ");
    write(l, ", " & mode_t'image(mode) & ", " & mode_t'image(mode_t'value("'x'")) & ", last " & mode_t'image(mode_t'high));
    writeline(output, l);
    write(l, "reals " & real'image(tiny) & " " & real'image(-0.0) & " " & real'image(real'high) & " "
      & real'image(1.0 / 3.0));
    writeline(output, l);
    write(l, "limits " & integer'image(integer'low) & " " & time'image(time'high) & " " & time'image(-1 fs));
    writeline(output, l);
    write(l, "to_string " & to_string(-17) & " " & to_string('c') & " " & to_string(true) & " " & to_string(d)
      & " " & to_string(mode));
    writeline(output, l);
    wait;
  end process;
end architecture sim;
