-- Generic subprograms instantiated for scalars, vectors and records: a maximum with a default "<", a
-- reduction over an array type generic and a generic swap procedure, checked against hand results.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package reduce_pkg is
  function gmax generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (a, b : t) return t;
  procedure gswap generic (type t) parameter (variable a, b : inout t);
  type point_t is record
    x, y : integer;
  end record;
  function "<"(a, b : point_t) return boolean;
  function image(p : point_t) return string;
end package;

package body reduce_pkg is
  function gmax generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;

  procedure gswap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;

  -- Points order by their squared distance from the origin.
  function "<"(a, b : point_t) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;

  function image(p : point_t) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.reduce_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function max_int is new gmax generic map (t => integer);
  function max_real is new gmax generic map (t => real);
  function max_time is new gmax generic map (t => time);
  function max_unsigned is new gmax generic map (t => unsigned);
  function max_point is new gmax generic map (t => point_t);
  function min_int is new gmax generic map (t => integer, "<" => ">");
  procedure swap_int is new gswap generic map (t => integer);
  procedure swap_point is new gswap generic map (t => point_t);

  type int_array is array (natural range <>) of integer;
  constant samples : int_array := (4, -9, 17, 3, 17, -20, 8);
  signal failures : natural := 0;
begin
  check : process
    variable hi, lo : integer;
    variable p, q : point_t;
    variable i, j : integer;
    variable fails : natural := 0;
    procedure expect(cond : boolean; what : string) is
    begin
      if not cond then
        fails := fails + 1;
        report "FAIL " & what severity error;
      end if;
    end procedure;
  begin
    hi := samples(samples'left);
    lo := hi;
    for k in samples'range loop
      hi := max_int(hi, samples(k));
      lo := min_int(lo, samples(k));
    end loop;
    report "max=" & integer'image(hi) & " min=" & integer'image(lo);
    expect(hi = maximum(samples) and lo = minimum(samples), "reduction against maximum/minimum");
    expect(max_real(2.5, -7.25) = 2.5, "real");
    expect(max_time(3 ns, 2500 ps) = 3 ns, "time");
    report "max unsigned " & to_string(max_unsigned(unsigned'(x"3C"), unsigned'(x"C3")));
    p := (3, 4);
    q := (-1, -5);
    report "farthest " & image(max_point(p, q));
    i := 1;
    j := 2;
    swap_int(i, j);
    swap_point(p, q);
    expect(i = 2 and j = 1, "swap int");
    expect(p = (-1, -5) and q = (3, 4), "swap point");
    -- A deliberate miss: the larger of two equal-distance points is the first.
    expect(max_point((0, 5), (5, 0)) = (5, 0), "tie goes to the second");
    failures <= fails;
    wait for 1 ns;
    report "failures=" & integer'image(failures);
    wait;
  end process;
end architecture;
