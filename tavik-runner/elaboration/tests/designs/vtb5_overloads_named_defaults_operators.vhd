-- A bench utility package with the overloads users lean on: one procedure name for integers, vectors
-- and strings told apart by parameter types, named association with defaults left out, user operators
-- on a record type ("+", "*", "=" and unary "-"), and unconstrained out parameters whose length comes
-- from the actual.
library ieee;
use ieee.std_logic_1164.all;

package util_pkg is
  type cplx is record
    re, im : integer;
  end record;
  function "+"(a, b : cplx) return cplx;
  function "*"(a, b : cplx) return cplx;
  function "-"(a : cplx) return cplx;
  function "="(a, b : cplx) return boolean;
  function image(c : cplx) return string;
  procedure show(v : integer; prefix : string := "int"; width : natural := 0);
  procedure show(v : std_logic_vector; prefix : string := "vec");
  procedure show(v : string; prefix : string := "str"; quote : boolean := true);
  procedure fill(s : out string; c : character);
  procedure split(v : std_logic_vector; hi, lo : out std_logic_vector);
end package;

package body util_pkg is
  function "+"(a, b : cplx) return cplx is
  begin
    return (a.re + b.re, a.im + b.im);
  end function;
  function "*"(a, b : cplx) return cplx is
  begin
    return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  end function;
  function "-"(a : cplx) return cplx is
  begin
    return (-a.re, -a.im);
  end function;
  function "="(a, b : cplx) return boolean is
  begin
    -- Equal up to a sign of zero parts: compare magnitudes of the parts.
    return abs a.re = abs b.re and abs a.im = abs b.im;
  end function;
  function image(c : cplx) return string is
  begin
    if c.im < 0 then
      return integer'image(c.re) & integer'image(c.im) & "i";
    end if;
    return integer'image(c.re) & "+" & integer'image(c.im) & "i";
  end function;

  procedure show(v : integer; prefix : string := "int"; width : natural := 0) is
    constant img : string := integer'image(v);
    variable pad : string(1 to width) := (others => ' ');
  begin
    if width > img'length then
      report prefix & ": " & pad(1 to width - img'length) & img;
    else
      report prefix & ": " & img;
    end if;
  end procedure;
  procedure show(v : std_logic_vector; prefix : string := "vec") is
  begin
    report prefix & ": " & to_string(v) & " (" & integer'image(v'length) & " bits)";
  end procedure;
  procedure show(v : string; prefix : string := "str"; quote : boolean := true) is
  begin
    if quote then
      report prefix & ": """ & v & """";
    else
      report prefix & ": " & v;
    end if;
  end procedure;
  procedure fill(s : out string; c : character) is
  begin
    for i in s'range loop
      s(i) := c;
    end loop;
  end procedure;
  procedure split(v : std_logic_vector; hi, lo : out std_logic_vector) is
    constant half : natural := v'length / 2;
    alias n : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    hi := n(v'length - 1 downto half);
    lo := n(half - 1 downto 0);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.util_pkg.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable a : cplx := (3, 4);
    variable b : cplx := (1, -2);
    variable s6 : string(1 to 6);
    variable s3 : string(10 to 12);
    variable h, l : std_logic_vector(3 downto 0);
  begin
    show(42);
    show(42, width => 6);
    show(prefix => "count", v => 7, width => 3);
    show(std_logic_vector'("1010"));
    show(v => std_logic_vector'(x"C3"), prefix => "byte");
    show(string'("hello"));
    show(string'("plain"), quote => false);
    report "a+b " & image(a + b) & " a*b " & image(a * b) & " -a " & image(-a) & " a=a' " &
      boolean'image(a = (3, -4)) & " a/=b " & boolean'image(a /= b);
    fill(s6, '*');
    fill(s3, '#');
    report "filled " & s6 & " " & s3 & " left " & integer'image(s3'left);
    split(x"A5", h, l);
    report "split " & to_string(h) & " " & to_string(l);
    wait;
  end process;
end architecture;
