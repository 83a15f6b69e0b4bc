-- Objects made by an allocator of vectors of one-byte elements start with their element's left value,
-- also where that value is not the element type's first.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  type state is (idle, busy, done);
  subtype late is state range busy to done;
  type late_vector is array (natural range <>) of late;
  type late_ptr is access late_vector;
  type x01_vector is array (natural range <>) of X01;
  type x01_ptr is access x01_vector;
  type slv_ptr is access std_logic_vector;
  type bv_ptr is access bit_vector;
  subtype small is integer range -3 to 3;
  type small_vector is array (positive range <>) of small;
  type small_ptr is access small_vector;
  type char_ptr is access string;
begin
  process
    variable s : char_ptr;
    variable v : slv_ptr;
    variable b : bv_ptr;
    variable l : late_ptr;
    variable x : x01_ptr;
    variable m : small_ptr;
  begin
    s := new string(1 to 3);
    report "string: " & integer'image(character'pos(s(1))) & " " & integer'image(character'pos(s(3)));
    v := new std_logic_vector(5 downto 0);
    report "std_logic_vector: " & to_string(v.all);
    b := new bit_vector(0 to 4);
    report "bit_vector: " & to_string(b.all);
    l := new late_vector(1 to 3);
    report "late: " & state'image(l(1)) & " " & state'image(l(2)) & " " & state'image(l(3));
    x := new x01_vector(7 downto 0);
    report "x01: " & std_ulogic'image(x(7)) & " " & std_ulogic'image(x(0));
    m := new small_vector(1 to 4);
    report "small: " & integer'image(m(1)) & " " & integer'image(m(4));
    s := new string(1 to 0);
    report "null string: " & integer'image(s'length);
    v := new std_logic_vector(1000 downto 1);
    report "long: " & std_ulogic'image(v(1000)) & std_ulogic'image(v(500)) & std_ulogic'image(v(1));
    wait;
  end process;
end architecture;
