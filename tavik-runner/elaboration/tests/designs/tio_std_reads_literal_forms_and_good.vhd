-- READ of each scalar type of STD.TEXTIO from text in many forms, with GOOD: leading blanks and tabs,
-- signs, leading zeros, exponents, literals that end at the first character that cannot go on, text that
-- is no value of the type (the line is then left as it was). A REAL must be a real literal, with a
-- point: "10", "1e3" and "1." are no reals, and an exponent mark must start an exponent. A TIME takes an
-- integer or real literal, also an integer with a negative exponent, and a unit after a blank.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    variable o : line;
    variable ok : boolean;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable b : bit;
    variable bo : boolean;
    variable c : character;
    variable bv : bit_vector(5 downto 0);

    procedure finish(kind, text : string) is
    begin
      write(o, kind & " [" & text & "] " & boolean'image(ok) & " ");
    end procedure;

    procedure rest is
    begin
      write(o, string'(" rest ["));
      write(o, l.all);
      write(o, ']');
      writeline(output, o);
    end procedure;

    procedure try_integer(text : string) is
    begin
      l := new string'(text);
      read(l, i, ok);
      finish("integer", text);
      if ok then write(o, i); end if;
      rest;
    end procedure;

    procedure try_real(text : string) is
    begin
      l := new string'(text);
      read(l, r, ok);
      finish("real", text);
      if ok then write(o, real'image(r)); end if;
      rest;
    end procedure;

    procedure try_time(text : string) is
    begin
      l := new string'(text);
      read(l, t, ok);
      finish("time", text);
      if ok then write(o, time'image(t)); end if;
      rest;
    end procedure;

    procedure try_bit(text : string) is
    begin
      l := new string'(text);
      read(l, b, ok);
      finish("bit", text);
      if ok then write(o, b); end if;
      rest;
    end procedure;

    procedure try_boolean(text : string) is
    begin
      l := new string'(text);
      read(l, bo, ok);
      finish("boolean", text);
      if ok then write(o, bo); end if;
      rest;
    end procedure;

    procedure try_character(text : string) is
    begin
      l := new string'(text);
      read(l, c, ok);
      finish("character", text);
      if ok then write(o, character'pos(c)); end if;
      rest;
    end procedure;

    procedure try_bits(text : string) is
    begin
      l := new string'(text);
      read(l, bv, ok);
      finish("bit_vector", text);
      if ok then write(o, bv); end if;
      rest;
    end procedure;
  begin
    try_integer("  17");
    try_integer(HT & " -17 x");
    try_integer("+0");
    try_integer("-0");
    try_integer("007");
    try_integer("-2147483648");
    try_integer("2147483647,");
    try_integer("12e2");
    try_integer("3.7");
    try_integer("5-3");
    try_integer("--5");
    try_integer("+ 5");
    try_integer("x5");
    try_integer("");

    try_real("3.5");
    try_real("  -3.5");
    try_real("+0.125");
    try_real("0.0");
    try_real("00012.50");
    try_real("1.5e3");
    try_real("1.5E-3");
    try_real("2.0e+2x");
    try_real("6.25 7.5");
    try_real("1.0.5");
    try_real("10");
    try_real("-10 x");
    try_real("1e3");
    try_real("1.");
    try_real("1.x");
    try_real(".5");
    try_real("-.5");
    try_real("1.5e");
    try_real("1.5e-");
    try_real("1.5ex");
    try_real("+-1.0");
    try_real("nan");

    try_time("10 ns");
    try_time("  1.5 us");
    try_time("-7 ps");
    try_time("+2 ms x");
    try_time("3 sec");
    try_time("1 min");
    try_time("1 hr");
    try_time("1e3 fs");
    try_time("2.5e-1 ns");
    try_time("1e-3 ns");
    try_time("-15e-1 ps");
    try_time("+1e-0 us");
    try_time("1E+3 fs");
    try_time("0.4 fs");
    try_time("4" & HT & "ns");
    try_time("4  NS");
    try_time("4 Fs;");
    try_time("4");
    try_time("4 ");
    try_time("ns");
    try_time("4 xs");

    try_bit("1");
    try_bit("  0 1");
    try_bit(HT & "1");
    try_bit("2");
    try_bit("");

    try_boolean("TRUE");
    try_boolean("FALSE");
    try_boolean("True");
    try_boolean("False x");
    try_boolean("  TRUE,");
    try_boolean("yes");
    try_boolean("");

    try_character("a");
    try_character(" ");
    try_character(HT & "x");
    try_character("");

    try_bits("101010");
    try_bits("  000111 x");
    try_bits("1111110");
    try_bits("10101");
    try_bits("10201");
    try_bits("");
    wait;
  end process;
end architecture;
