library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package alu_pkg is
  type op_t is (op_add, op_sub, op_and, op_or, op_shl, op_cmp);
  type alu_in_t is record
    op : op_t;
    a, b : signed(7 downto 0);
  end record;
  type alu_out_t is record
    y : signed(7 downto 0);
    z, n, c : std_logic;
  end record;
  type vec_t is array (natural range <>) of alu_in_t;
  constant vectors : vec_t := (
    (op_add, to_signed(100, 8), to_signed(27, 8)),
    (op_add, to_signed(100, 8), to_signed(28, 8)),
    (op_sub, to_signed(5, 8), to_signed(5, 8)),
    (op_sub, to_signed(-128, 8), to_signed(1, 8)),
    (op => op_and, a => "11110000", b => "10101010"),
    (op => op_or, others => "00001111"),
    (op_shl, to_signed(-3, 8), to_signed(2, 8)),
    (op_cmp, to_signed(-7, 8), to_signed(3, 8)));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;
entity alu is
  port (i : in alu_in_t; o : out alu_out_t);
end entity;
architecture rtl of alu is
  function flags(r : signed(8 downto 0)) return alu_out_t is
    variable res : alu_out_t;
  begin
    res.y := r(7 downto 0);
    res.z := '1' when r(7 downto 0) = 0 else '0';
    res.n := r(7);
    res.c := r(8);
    return res;
  end function;
begin
  process (all)
    variable r : signed(8 downto 0);
  begin
    case i.op is
      when op_add => r := resize(i.a, 9) + resize(i.b, 9);
      when op_sub => r := resize(i.a, 9) - resize(i.b, 9);
      when op_and => r := '0' & (i.a and i.b);
      when op_or => r := '0' & (i.a or i.b);
      when op_shl => r := resize(shift_left(i.a, to_integer(i.b)), 9);
      when op_cmp => r := (0 => '1', others => '0') when i.a < i.b else (others => '0');
    end case;
    o <= flags(r);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal i : alu_in_t := (op_add, (others => '0'), (others => '0'));
  signal o : alu_out_t;
begin
  dut : entity work.alu port map (i, o);
  process
  begin
    for k in vectors'range loop
      i <= vectors(k);
      wait for 1 ns;
      report op_t'image(vectors(k).op) & " " & integer'image(to_integer(vectors(k).a)) & "," & integer'image(to_integer(vectors(k).b)) &
             " -> " & integer'image(to_integer(o.y)) & " z" & std_logic'image(o.z) & " n" & std_logic'image(o.n) & " c" & std_logic'image(o.c);
    end loop;
    i.b <= to_signed(-1, 8);
    i.op <= op_add;
    wait for 1 ns;
    report "partial record drive " & to_string(o.y) & " " & integer'image(vectors'length);
    wait;
  end process;
end architecture;
