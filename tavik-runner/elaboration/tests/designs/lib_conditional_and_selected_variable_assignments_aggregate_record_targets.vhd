-- Conditional and selected variable assignments: aggregate and record targets, matching selection.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type slv_array is array (natural range <>) of bit_vector;
  type op_t is (op_add, op_sub, op_swap, op_nop);
  type res_t is record
    hi, lo : std_logic_vector(3 downto 0);
    flag   : boolean;
  end record;
begin
  process
    variable a, b : std_logic_vector(3 downto 0);
    variable hi, lo : std_logic_vector(3 downto 0);
    variable r : res_t;
    type nat_array is array (natural range <>) of natural;
    variable arr : nat_array(0 to 2) := (others => 0);
    variable s : string(1 to 3);
    variable n : integer;
    variable op : op_t;
  begin
    for i in 0 to 7 loop
      a := std_logic_vector(to_unsigned(i * 3 mod 16, 4));
      b := std_logic_vector(to_unsigned(i, 4));
      op := op_t'val(i mod 4);
      with op select (hi, lo) :=
        std_logic_vector(unsigned(a) + unsigned(b)) & b when op_add,
        std_logic_vector(unsigned(a) - unsigned(b)) & a when op_sub,
        b & a when op_swap,
        a & b when op_nop;
      with op select r :=
        (hi => hi, lo => lo, flag => true) when op_add | op_sub,
        (hi => lo, lo => hi, flag => false) when others;
      arr(i mod 3) := to_integer(unsigned(a)) when r.flag else to_integer(unsigned(b));
      s := "add" when op = op_add else
           "sub" when op = op_sub else
           "swp" when op = op_swap else
           "nop";
      n := to_integer(unsigned(hi)) when hi(3) = '0' else -to_integer(unsigned(not hi)) - 1;
      with a(1 downto 0) select? n :=
        n + 100 when "1-",
        n when others;
      report s & " hi=" & to_string(hi) & " lo=" & to_string(lo) & " r=" & to_string(r.hi) & to_string(r.lo) &
        boolean'image(r.flag) & " n=" & integer'image(n) & " arr=" & integer'image(arr(0)) & integer'image(arr(1)) &
        integer'image(arr(2));
    end loop;
    wait;
  end process;
end architecture;
