-- Records whose fields are unconstrained arrays, built at run time with every element size and alignment
-- around them: the unconstrained field first, between scalars and last, two of them, one inside a nested
-- record, and a record of 16 fields; each is copied through calls, returns and allocation in a loop.
library ieee;
use ieee.std_logic_1164.all;

package shapes is
  type int_array is array (natural range <>) of integer;
  type real_array is array (natural range <>) of real;
  type bool_array is array (natural range <>) of boolean;
  type first_t is record
    bits : std_logic_vector;
    flag : boolean;
    n : integer;
  end record;
  type middle_t is record
    c : character;
    values : real_array;
    t : time;
    b : bit;
  end record;
  type two_t is record
    small : bool_array;
    k : integer;
    words : int_array;
  end record;
  type outer_t is record
    tag : character;
    inner : first_t;
    weight : real;
  end record;
  type wide_t is record
    f0, f1, f2, f3, f4, f5, f6, f7 : integer;
    g0, g1, g2, g3, g4, g5, g6 : character;
    tail : int_array;
  end record;
  type first_ptr is access first_t;

  function make_first(n : natural) return first_t;
  function make_middle(n : natural) return middle_t;
  function make_two(n : natural) return two_t;
  function sum(x : two_t) return integer;
end package;

package body shapes is
  function make_first(n : natural) return first_t is
    variable v : std_logic_vector(0 to n - 1) := (others => '0');
  begin
    for i in v'range loop
      if (i + n) mod 3 = 0 then v(i) := '1'; end if;
    end loop;
    return (bits => v, flag => n mod 2 = 0, n => n);
  end function;

  function make_middle(n : natural) return middle_t is
    variable r : real_array(1 to n);
  begin
    for i in r'range loop r(i) := real(i) * 0.5; end loop;
    return (c => character'val(65 + n), values => r, t => n * 1 ns, b => '1');
  end function;

  function make_two(n : natural) return two_t is
    variable s : bool_array(0 to n mod 3);
    variable w : int_array(10 downto 10 - n);
  begin
    for i in s'range loop s(i) := i mod 2 = 1; end loop;
    for i in w'range loop w(i) := i * n; end loop;
    return (small => s, k => -n, words => w);
  end function;

  function sum(x : two_t) return integer is
    variable total : integer := x.k;
  begin
    for i in x.words'range loop total := total + x.words(i); end loop;
    for i in x.small'range loop
      if x.small(i) then total := total + 1000; end if;
    end loop;
    return total;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.shapes.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable p : first_ptr;
    variable total : integer := 0;
    variable real_total : real := 0.0;
    variable time_total : time := 0 ns;
    variable ones : natural := 0;
    variable names : string(1 to 6);
    variable o : outer_t(inner(bits(0 to 4)));
    variable w : wide_t(tail(0 to 2));

    function ones_of(x : first_t) return natural is
      variable c : natural := 0;
    begin
      for i in x.bits'range loop
        if x.bits(i) = '1' then c := c + 1; end if;
      end loop;
      return c;
    end function;

    function wrap(n : natural) return outer_t is
    begin
      return (tag => character'val(97 + n), inner => make_first(n), weight => real(n) / 4.0);
    end function;

    function widen(x : wide_t; n : integer) return wide_t is
      variable r : wide_t(tail(0 to x.tail'length)) := (x.f0 + n, x.f1, x.f2, x.f3, x.f4, x.f5, x.f6, x.f7 - n,
        x.g0, x.g1, x.g2, x.g3, x.g4, x.g5, x.g6, tail => (others => n));
    begin
      r.tail(0 to x.tail'length - 1) := x.tail;
      return r;
    end function;
  begin
    w := (1, 2, 3, 4, 5, 6, 7, 8, 'a', 'b', 'c', 'd', 'e', 'f', 'g', tail => (9, 10, 11));
    for round in 1 to 6 loop
      ones := ones + ones_of(make_first(round));
      p := new first_t'(make_first(round + 2));
      total := total + p.n + p.bits'length;
      if p.flag then total := total + 100; end if;
      deallocate(p);
      real_total := real_total + make_middle(round).values(round);
      time_total := time_total + make_middle(round).t;
      names(round) := make_middle(round).c;
      total := total + sum(make_two(round));
      if round = 5 then
        o := wrap(round);
      end if;
      total := total + widen(w, round).tail(3) + widen(w, round).f0 - widen(w, round).f7;
    end loop;
    report "ones " & integer'image(ones) & " total " & integer'image(total) & " names " & names;
    report "reals " & real'image(real_total) & " times " & time'image(time_total);
    report "outer " & o.tag & " " & to_string(o.inner.bits) & " " & integer'image(o.inner.n) & " "
      & real'image(o.weight);
    wait;
  end process;
end architecture;
