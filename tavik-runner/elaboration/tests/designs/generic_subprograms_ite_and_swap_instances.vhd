library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package gen_sub_pkg is
  function ite generic (type t) parameter (c : boolean; a, b : t) return t;
  procedure swap generic (type t) parameter (variable a, b : inout t);
  function count_if generic (type e; type arr; function pred(x : e) return boolean) parameter (v : arr) return natural;
  function ite_i is new ite generic map (t => integer);
  function ite_s is new ite generic map (t => string);
  function ite_slv is new ite generic map (t => std_logic_vector);
  function ite_t is new ite generic map (t => time);
  procedure swap_i is new swap generic map (t => integer);
  procedure swap_u is new swap generic map (t => unsigned(3 downto 0));
end package;
package body gen_sub_pkg is
  function ite generic (type t) parameter (c : boolean; a, b : t) return t is
  begin
    if c then return a; else return b; end if;
  end function;
  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a; a := b; b := tmp;
  end procedure;
  function count_if generic (type e; type arr; function pred(x : e) return boolean) parameter (v : arr) return natural is
  begin
    return 0;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gen_sub_pkg.all;
entity tb is end;
architecture sim of tb is
  function ite_b is new ite generic map (t => boolean);
  type st_t is (idle, run, halt);
  function ite_st is new ite generic map (t => st_t);
begin
  process
    variable a, b : integer := 0;
    variable u1 : unsigned(3 downto 0) := "0001";
    variable u2 : unsigned(3 downto 0) := "1000";
    function ite_r is new ite generic map (t => real);
    procedure swap_s is new swap generic map (t => st_t);
    variable s1 : st_t := idle;
    variable s2 : st_t := halt;
  begin
    a := 3; b := 7;
    report "ite " & integer'image(ite_i(a < b, a, b)) & " " & ite_s(a > b, "gt", "le") & " " & to_string(ite_slv(true, "0101", "1")) & " " & to_string(ite_slv(false, "0101", "1"));
    report "ite2 " & time'image(ite_t(false, 1 ns, 2 us)) & " " & boolean'image(ite_b(true, false, true)) & " " & st_t'image(ite_st(false, idle, run)) & " " & real'image(ite_r(true, 2.5, 0.0));
    swap_i(a, b);
    swap_u(u1, u2);
    swap_s(s1, s2);
    report "swap " & integer'image(a) & integer'image(b) & " " & to_string(u1) & " " & to_string(u2) & " " & st_t'image(s1) & " " & st_t'image(s2);
    wait;
  end process;
end;
