library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rv_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_counts_t is array (level_t) of natural;

  type rv_t is protected
    procedure seed(s : positive);
    impure function rand_int(max : integer) return integer;
    impure function rand_int(min, max : integer) return integer;
    impure function rand_int(a : integer_vector) return integer;
    impure function rand_int(min, max : integer; exclude : integer_vector) return integer;
    impure function rand_slv(size : natural) return std_logic_vector;
    impure function rand_slv(min, max, size : natural) return std_logic_vector;
    impure function history return integer_vector;
    impure function get return integer;
    impure function get return boolean;
    impure function counts return level_counts_t;
    procedure bump(l : level_t);
  end protected;
end package;

package body rv_pkg is
  type rv_t is protected body
    variable s1, s2 : positive := 5;
    variable hist : integer_vector(0 to 7) := (others => 0);
    variable nh : natural := 0;
    variable cnt : level_counts_t := (others => 0);

    procedure seed(s : positive) is
    begin
      s1 := s;
      s2 := s + 17;
    end procedure;

    procedure remember(x : integer) is
    begin
      hist(nh mod 8) := x;
      nh := nh + 1;
    end procedure;

    impure function rand_int(min, max : integer) return integer is
      variable r : real;
      variable x : integer;
    begin
      uniform(s1, s2, r);
      x := min + integer(floor(r * real(max - min + 1)));
      remember(x);
      return x;
    end function;

    impure function rand_int(max : integer) return integer is
    begin
      return rand_int(0, max);
    end function;

    impure function rand_int(a : integer_vector) return integer is
    begin
      return a(rand_int(a'low, a'high));
    end function;

    impure function rand_int(min, max : integer; exclude : integer_vector) return integer is
      variable x : integer;
      variable again : boolean;
    begin
      loop
        x := rand_int(min, max);
        again := false;
        for i in exclude'range loop
          again := again or x = exclude(i);
        end loop;
        exit when not again;
      end loop;
      return x;
    end function;

    impure function rand_slv(size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(0, 2 ** size - 1), size));
    end function;

    impure function rand_slv(min, max, size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(min, max), size));
    end function;

    impure function history return integer_vector is
    begin
      return hist;
    end function;

    impure function get return integer is
    begin
      return nh;
    end function;

    impure function get return boolean is
    begin
      return nh mod 2 = 1;
    end function;

    impure function counts return level_counts_t is
    begin
      return cnt;
    end function;

    procedure bump(l : level_t) is
    begin
      cnt(l) := cnt(l) + 1;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  attribute prefix : string;
  attribute prefix of tb : entity is "TB";
end entity;

architecture sim of tb is
  use work.rv_pkg.all;
  shared variable rv : rv_t;

  function img(v : integer_vector) return string is
    variable l : line;
  begin
    for i in v'range loop
      write(l, v(i), right, 4);
    end loop;
    return l.all;
  end function;
  function hist_len(v : integer_vector) return natural is
  begin
    return v'length;
  end function;

  function str_len(s : string) return natural is
  begin
    return s'length;
  end function;
begin
  process
    variable l : line;
    variable b : boolean;
    variable n : integer;
    variable lv : level_t := level_t'low;
    constant hv : std_logic_vector(15 downto 0) := x"BEEF";
  begin
    rv.seed(99);
    write(l, tb'prefix & ":");
    for i in 1 to 6 loop
      write(l, ' ');
      write(l, rv.rand_int(10));
    end loop;
    write(l, string'(" |"));
    for i in 1 to 6 loop
      write(l, ' ');
      write(l, rv.rand_int((2, 4, 8, 16)));
    end loop;
    write(l, string'(" |"));
    for i in 1 to 6 loop
      write(l, ' ');
      write(l, rv.rand_int(0, 5, (0, 2, 4)));
    end loop;
    writeline(output, l);
    write(l, "slv " & to_string(rv.rand_slv(6)) & " " & to_hstring(rv.rand_slv(10, 20, 8)) & " bit3 "
      & std_logic'image(rv.rand_slv(8)(3)) & " hist" & img(rv.history) & " h2 " & integer'image(rv.history(2))
      & " len " & integer'image(hist_len(rv.history)));
    writeline(output, l);
    n := rv.get;
    b := rv.get;
    write(l, "get " & integer'image(n) & " " & boolean'image(b) & " " & boolean'image(rv.get and true) & " "
      & integer'image(rv.get + 1));
    writeline(output, l);
    while lv /= level_t'high loop
      for k in 0 to level_t'pos(lv) loop
        rv.bump(lv);
      end loop;
      lv := level_t'succ(lv);
    end loop;
    rv.bump(FAILURE);
    write(l, "counts warning " & integer'image(rv.counts(WARNING)) & " failure "
      & integer'image(rv.counts(FAILURE)) & " pos " & integer'image(level_t'pos(ERROR)) & " pred "
      & level_t'image(level_t'pred(ERROR)) & " leftof " & level_t'image(level_t'leftof(INFO))
      & " val " & level_t'image(level_t'val(4)));
    writeline(output, l);
    write(l, "slices " & to_hstring(hv)(2 to 3) & " " & integer'image(12345)(2 to 4) & " "
      & integer'image(str_len(to_hstring(hv))) & " " & level_t'image(WARNING)(1 to 4) & " "
      & to_string(hv(7 downto 0))(1 to 4));
    writeline(output, l);
    wait;
  end process;
end architecture;
