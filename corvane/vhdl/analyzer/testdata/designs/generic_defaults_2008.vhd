-- generic interface subprograms with box defaults and attribute actuals, generic subprograms, selected assignments in processes
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package box_generic_pkg is
  generic (
    type element_t;
    function to_string(x : element_t) return string is <>;
    function "="(l, r : element_t) return boolean is <>
  );
  type box_t is record
    value : element_t;
    full : boolean;
  end record;
  function image(b : box_t) return string;
  function same(a, b : box_t) return boolean;
end package;

package body box_generic_pkg is
  function image(b : box_t) return string is
  begin
    if b.full then
      return "box(" & to_string(b.value) & ")";
    end if;
    return "box()";
  end function;

  function same(a, b : box_t) return boolean is
  begin
    return a.full = b.full and (not a.full or a.value = b.value);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package slv_box_pkg is new work.box_generic_pkg generic map (element_t => std_ulogic_vector);

package int_box_pkg is new work.box_generic_pkg generic map (element_t => integer, to_string => integer'image);

package algo_pkg is
  function max_generic generic (type t; function "<"(l, r : t) return boolean is <>)
    parameter (a, b : t) return t;
  procedure swap generic (type t) parameter (variable a, b : inout t);
end package;

package body algo_pkg is
  function max_generic generic (type t; function "<"(l, r : t) return boolean is <>)
    parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;

  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.algo_pkg.all;
package algo_inst_pkg is
  function max_int is new max_generic generic map (t => integer);
  function max_unsigned is new max_generic generic map (t => unsigned);
  procedure swap_int is new swap generic map (t => integer);
  procedure swap_slv is new swap generic map (t => std_ulogic_vector);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.algo_inst_pkg.all;

entity seq_forms is
  port (clk : in std_logic; sel : in std_logic_vector(1 downto 0); a, b : in unsigned(7 downto 0);
        y : out unsigned(7 downto 0); z : out std_logic);
end entity;

architecture rtl of seq_forms is
  function bigger is new work.algo_pkg.max_generic generic map (t => natural);
begin
  process (clk)
    variable v : unsigned(7 downto 0);
    variable i, j : integer;
  begin
    if rising_edge(clk) then
      with sel select y <=
        a when "00",
        b when "01",
        max_unsigned(a, b) when "10",
        (others => '0') when others;
      with sel select? z <=
        '1' when "1-",
        '0' when others;
      with sel select v :=
        a + 1 when "00",
        b - 1 when others;
      i := 1;
      j := 2;
      swap_int(i, j);
      i := bigger(i, max_int(j, 3));
    end if;
  end process;
end architecture;
