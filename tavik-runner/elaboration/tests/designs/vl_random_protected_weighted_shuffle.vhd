library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rand_pkg is
  type rand_t is protected
    procedure set_seed(s1, s2 : positive);
    procedure init_seed(name : string);
    impure function get_seed1 return positive;
    impure function rand_real return real;
    impure function rand_int(min, max : integer) return integer;
    impure function rand_int(max : integer) return integer;
    impure function rand_slv(min, max : natural; size : positive) return std_logic_vector;
    impure function rand_slv(size : positive) return std_logic_vector;
    impure function rand_unsigned(size : positive) return unsigned;
    impure function rand_signed(min, max : integer; size : positive) return signed;
    impure function rand_bool return boolean;
    impure function dist_int(weights : integer_vector) return natural;
    impure function dist_val(pairs : integer_vector) return integer;
    impure function rand_exclude(min, max : integer; exclude : integer_vector) return integer;
    procedure shuffle(v : inout integer_vector);
    impure function rand_time(min, max : time) return time;
  end protected;
end package;

package body rand_pkg is
  type rand_t is protected body
    variable seed1 : positive := 7;
    variable seed2 : positive := 11;

    procedure set_seed(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    procedure init_seed(name : string) is
      variable h1 : natural := 1;
      variable h2 : natural := 3;
    begin
      for i in name'range loop
        h1 := (h1 * 31 + character'pos(name(i))) mod 30000001;
        h2 := (h2 * 17 + character'pos(name(i)) * 5) mod 40000003;
      end loop;
      seed1 := h1 + 1;
      seed2 := h2 + 1;
    end procedure;

    impure function get_seed1 return positive is
    begin
      return seed1;
    end function;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return r;
    end function;

    impure function rand_int(min, max : integer) return integer is
    begin
      return min + integer(trunc(rand_real * real(max - min + 1)));
    end function;

    impure function rand_int(max : integer) return integer is
    begin
      return rand_int(0, max);
    end function;

    impure function rand_slv(min, max : natural; size : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(min, max), size));
    end function;

    impure function rand_slv(size : positive) return std_logic_vector is
      variable r : std_logic_vector(size - 1 downto 0);
    begin
      for i in r'range loop
        if rand_real >= 0.5 then
          r(i) := '1';
        else
          r(i) := '0';
        end if;
      end loop;
      return r;
    end function;

    impure function rand_unsigned(size : positive) return unsigned is
    begin
      return unsigned(rand_slv(size));
    end function;

    impure function rand_signed(min, max : integer; size : positive) return signed is
    begin
      return to_signed(rand_int(min, max), size);
    end function;

    impure function rand_bool return boolean is
    begin
      return rand_int(0, 1) = 1;
    end function;

    impure function dist_int(weights : integer_vector) return natural is
      variable total : natural := 0;
      variable pick : integer;
      alias w : integer_vector(0 to weights'length - 1) is weights;
    begin
      for i in w'range loop
        total := total + w(i);
      end loop;
      pick := rand_int(1, total);
      for i in w'range loop
        if pick <= w(i) then
          return i;
        end if;
        pick := pick - w(i);
      end loop;
      report "dist_int: no choice" severity failure;
      return 0;
    end function;

    impure function dist_val(pairs : integer_vector) return integer is
      variable weights : integer_vector(0 to pairs'length / 2 - 1);
      alias p : integer_vector(1 to pairs'length) is pairs;
    begin
      for i in weights'range loop
        weights(i) := p(2 * i + 2);
      end loop;
      return p(2 * dist_int(weights) + 1);
    end function;

    impure function rand_exclude(min, max : integer; exclude : integer_vector) return integer is
      variable r : integer;
      variable hit : boolean;
    begin
      loop
        r := rand_int(min, max);
        hit := false;
        for i in exclude'range loop
          hit := hit or exclude(i) = r;
        end loop;
        exit when not hit;
      end loop;
      return r;
    end function;

    procedure shuffle(v : inout integer_vector) is
      variable j, tmp : integer;
    begin
      for i in v'high downto v'low + 1 loop
        j := rand_int(v'low, i);
        tmp := v(i);
        v(i) := v(j);
        v(j) := tmp;
      end loop;
    end procedure;

    impure function rand_time(min, max : time) return time is
      constant span : real := real((max - min) / 1 ps);
    begin
      return min + integer(trunc(rand_real * span)) * 1 ps;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.rand_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable rnd : rand_t;

  function image(v : integer_vector) return string is
    variable l : line;
  begin
    write(l, string'("("));
    for i in v'range loop
      write(l, v(i));
      if i /= v'right then
        write(l, string'(","));
      end if;
    end loop;
    write(l, string'(")"));
    return l.all;
  end function;
begin
  process
    variable l : line;
    variable hist : integer_vector(0 to 3) := (others => 0);
    variable deck : integer_vector(1 to 10);
    variable vals : integer_vector(0 to 4) := (others => 0);
    variable d : integer;
    variable sum : real := 0.0;
    variable r : real;
  begin
    rnd.init_seed("tb.stim");
    write(l, string'("seed1 ") & integer'image(rnd.get_seed1));
    writeline(output, l);
    for i in 1 to 8 loop
      r := rnd.rand_real;
      write(l, r, right, 22, 15);
      write(l, string'(" "));
      write(l, rnd.rand_int(-5, 5), right, 3);
      write(l, string'(" "));
      write(l, to_hstring(rnd.rand_slv(0, 4095, 12)));
      write(l, string'(" "));
      write(l, to_string(rnd.rand_slv(7)));
      write(l, string'(" "));
      write(l, to_string(to_integer(rnd.rand_signed(-100, 100, 8))));
      write(l, string'(" "));
      write(l, rnd.rand_bool);
      writeline(output, l);
    end loop;
    for i in 1 to 400 loop
      d := rnd.dist_int((10, 0, 30, 60));
      hist(d) := hist(d) + 1;
    end loop;
    write(l, string'("weights 10,0,30,60 -> ") & image(hist));
    writeline(output, l);
    for i in 1 to 100 loop
      d := rnd.dist_val((100, 1, 200, 2, 300, 3, 400, 4));
      vals(d / 100) := vals(d / 100) + 1;
    end loop;
    write(l, string'("values -> ") & image(vals));
    writeline(output, l);
    for i in deck'range loop
      deck(i) := i * i;
    end loop;
    rnd.shuffle(deck);
    write(l, string'("shuffled ") & image(deck));
    writeline(output, l);
    write(l, string'("exclude"));
    for i in 1 to 12 loop
      write(l, ' ');
      write(l, rnd.rand_exclude(0, 5, (1, 3, 5)));
    end loop;
    writeline(output, l);
    write(l, string'("times"));
    for i in 1 to 5 loop
      write(l, ' ');
      write(l, rnd.rand_time(1 ns, 2 ns), right, 0, ps);
    end loop;
    writeline(output, l);
    write(l, string'("unsigned"));
    for i in 1 to 6 loop
      write(l, ' ');
      write(l, to_hstring(rnd.rand_unsigned(10)));
    end loop;
    writeline(output, l);
    rnd.set_seed(1, 1);
    for i in 1 to 1000 loop
      sum := sum + rnd.rand_real;
    end loop;
    write(l, string'("mean of 1000 "));
    write(l, sum / 1000.0, right, 0, 12);
    writeline(output, l);
    write(l, string'("last "));
    write(l, rnd.rand_real);
    writeline(output, l);
    wait;
  end process;
end architecture;
