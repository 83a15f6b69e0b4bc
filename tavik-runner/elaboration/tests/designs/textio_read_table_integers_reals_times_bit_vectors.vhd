-- A table of TEXTIO reads over tricky texts: integers with signs, underscores, exponents and bases, reals
-- in several forms, times with and without blanks and in upper case, bit vectors with underscores; each
-- line shows the good flag, the value and what is left.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l : line;
    variable ok : boolean;
    variable b : bit;

    procedure show(kind, input, value : string) is
    begin
      report kind & " [" & input & "] ok=" & boolean'image(ok) & " value=" & value & " rest=[" & l.all & "]";
    end procedure;

    procedure try_integer(s : string) is
      variable i : integer := -1;
    begin
      l := new string'(s);
      read(l, i, ok);
      show("integer", s, integer'image(i));
      deallocate(l);
    end procedure;

    procedure try_real(s : string) is
      variable r : real := -1.0;
    begin
      l := new string'(s);
      read(l, r, ok);
      show("real", s, real'image(r));
      deallocate(l);
    end procedure;

    procedure try_time(s : string) is
      variable t : time := -1 fs;
    begin
      l := new string'(s);
      read(l, t, ok);
      show("time", s, time'image(t));
      deallocate(l);
    end procedure;

    procedure try_bits(s : string) is
      variable bv : bit_vector(3 downto 0) := "0000";
    begin
      l := new string'(s);
      read(l, bv, ok);
      show("bit_vector", s, to_string(bv));
      deallocate(l);
    end procedure;
  begin
    try_integer("  42");
    try_integer("-7x");
    try_integer("+");
    try_integer("1_000");
    try_integer("1__0");
    try_integer("12e2");
    try_integer("16#FF#");
    try_integer("2147483647");
    try_integer("-2147483648");
    try_integer("");
    try_integer(" ");
    try_integer("_5");
    try_integer("5_");
    try_integer("0042 ");
    try_integer("- 3");
    try_real("1.0");
    try_real("1.");
    try_real(".5");
    try_real("1e3");
    try_real("1.5E-3");
    try_real("-0.0");
    try_real("1_0.5");
    try_real("2.5e+2 x");
    try_real("3.25x");
    try_real("1.0e");
    try_time("5 ns");
    try_time("5.5 ns");
    try_time("1 sec");
    try_time("10 NS");
    try_time("7 xs");
    try_time("  3 us,");
    try_time("2 ps_");
    try_time("-4 fs");
    try_bits("1001");
    try_bits("10_01");
    try_bits("1_0_0_1");
    try_bits("102");
    try_bits(" 0110 ");
    try_bits("1");
    try_bits("__1001");
    l := new string'(" 1x");
    read(l, b, ok);
    show("bit", " 1x", bit'image(b));
    read(l, b, ok);
    show("bit", "x", bit'image(b));
    wait;
  end process;
end architecture sim;
