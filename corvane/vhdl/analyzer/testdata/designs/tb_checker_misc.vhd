-- Assorted checker idioms: array-of-unconstrained memories, 'element and
-- 'subtype, aggregate targets, file status handling, condition operators.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package check_pkg is
  type slv_array_t is array (natural range <>) of std_logic_vector;
  type u_matrix_t is array (natural range <>, natural range <>) of unsigned(3 downto 0);

  type check_result_t is record
    passed : natural;
    failed : natural;
    label_s : string(1 to 8);
  end record check_result_t;

  type result_array_t is array (positive range <>) of check_result_t;

  function check_equal (got, exp : std_logic_vector; what : string := "") return boolean;
  function check_equal (got, exp : integer; what : string := "") return boolean;
  function check_equal (got, exp : real; tol : real := 1.0e-9; what : string := "") return boolean;
  function reduce_or (v : slv_array_t) return std_logic_vector;
  function flatten (v : slv_array_t) return std_logic_vector;
  procedure tally (variable r : inout check_result_t; ok : boolean);
  function summary (r : result_array_t) return string;
end package check_pkg;

package body check_pkg is
  function check_equal (got, exp : std_logic_vector; what : string := "") return boolean is
  begin
    if got /= exp then
      report what & " got " & to_string(got) & " expected " & to_string(exp) severity error;
      return false;
    end if;
    return true;
  end function check_equal;

  function check_equal (got, exp : integer; what : string := "") return boolean is
  begin
    assert got = exp report what & ": " & integer'image(got) & " /= " & integer'image(exp)
      severity error;
    return got = exp;
  end function check_equal;

  function check_equal (got, exp : real; tol : real := 1.0e-9; what : string := "") return boolean is
  begin
    return abs (got - exp) <= tol;
  end function check_equal;

  function reduce_or (v : slv_array_t) return std_logic_vector is
    variable r : std_logic_vector(v(v'low)'range) := (others => '0');
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function reduce_or;

  function flatten (v : slv_array_t) return std_logic_vector is
    constant EW : natural := v(v'low)'length;
    variable r  : std_logic_vector(v'length * EW - 1 downto 0);
    variable k  : natural := 0;
  begin
    for i in v'reverse_range loop
      r(k * EW + EW - 1 downto k * EW) := v(i);
      k := k + 1;
    end loop;
    return r;
  end function flatten;

  procedure tally (variable r : inout check_result_t; ok : boolean) is
  begin
    if ok then
      r.passed := r.passed + 1;
    else
      r.failed := r.failed + 1;
    end if;
  end procedure tally;

  function summary (r : result_array_t) return string is
    variable l : line;
  begin
    for i in r'range loop
      write(l, r(i).label_s & ":" & integer'image(r(i).passed) & "/"
        & integer'image(r(i).passed + r(i).failed) & " ");
    end loop;
    if l = null then
      return "";
    end if;
    return l.all;
  end function summary;
end package body check_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.check_pkg.all;

entity tb_checker_misc is
  generic (VECTOR_FILE : string := "vectors.txt");
end entity tb_checker_misc;

architecture sim of tb_checker_misc is
  signal mem  : slv_array_t(0 to 3)(7 downto 0) := (x"01", x"02", x"04", x"80");
  signal grid : u_matrix_t(0 to 1, 0 to 2) := ((x"1", x"2", x"3"), (others => x"F"));
  signal a, b : std_logic := '0';
  signal flag : std_logic := 'H';
  signal pair : std_logic_vector(1 downto 0);
  signal en   : std_ulogic := '1';
begin
  pair <= a & b;
  (a, b) <= std_logic_vector'("10") after 1 ns;

  main : process
    file vec_f      : text;
    variable status : file_open_status;
    variable l      : line;
    variable word   : std_logic_vector(7 downto 0);
    variable good   : boolean;
    variable hi, lo : std_logic;
    variable res    : result_array_t(1 to 2) := (others => (0, 0, "        "));
    variable elem   : mem'subtype;
    variable e0     : mem'element;
    variable t0     : time;
    variable cnt    : integer;
    variable r      : real;
  begin
    res(1).label_s := "memory  ";
    res(2).label_s := string'("file    ");
    wait for 2 ns;
    tally(res(1), check_equal(reduce_or(mem), x"87", "reduce_or"));
    tally(res(1), check_equal(flatten(mem)(7 downto 0), x"80", what => "flatten"));
    tally(res(1), check_equal(to_integer(grid(1, 2)), 15));
    tally(res(1), check_equal(got => 0.1 + 0.2, exp => 0.3, tol => 1.0e-12));
    elem := mem;
    e0 := elem(elem'low);
    (hi, lo) := pair;
    assert hi = '1' and lo = '0';
    if flag then
      report "weak high reads as true";
    end if;
    if ?? (en and flag) then
      null;
    end if;
    assert en report "enable low";
    wait until flag for 5 ns;

    file_open(status, vec_f, VECTOR_FILE, read_mode);
    if status /= open_ok then
      report "cannot open " & VECTOR_FILE & ": " & file_open_status'image(status) severity warning;
    else
      lines : while not endfile(vec_f) loop
        readline(vec_f, l);
        next lines when l'length = 0 or l(l'low) = '#';
        hread(l, word, good);
        if not good then
          read(l, word, good);
        end if;
        tally(res(2), good and (word(0) ?= '1') = '1');
        exit lines when word = x"FF";
      end loop lines;
      file_close(vec_f);
    end if;

    t0 := now;
    cnt := t0 / 1 ns;
    r := real(cnt) * 0.5;
    t0 := r * 1 ns + 2.5 ns;
    cnt := maximum(cnt, minimum(3, 4));
    report summary(res) & " at " & time'image(t0) & " max=" & to_string(cnt)
      & " std=" & to_string(maximum(integer_vector'(4, 9, 2)));
    report "resolution " & time'image(std.env.resolution_limit);
    report "path " & tb_checker_misc'path_name & " inst " & main'instance_name;
    wait;
  end process main;
end architecture sim;
