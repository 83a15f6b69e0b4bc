library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  procedure fold(h : inout natural; v : std_ulogic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 3 + std_ulogic'pos(v(i))) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; b : boolean) is
  begin
    h := (h * 5 + boolean'pos(b) + 1) mod 1000003;
  end procedure;
begin
  process
    variable a : std_ulogic_vector(9 downto 2);
    variable b : std_ulogic_vector(1 to 5);
    variable w : std_ulogic_vector(64 downto 0);
    variable h_arith, h_rel, h_conv : natural := 0;
  begin
    for it in 0 to 120 loop
      a := to_stdulogicvector(it * 7 mod 256, 8);
      b := to_slv(it mod 32, 5);
      w := to_slv(it * 99991, 65) sll (it mod 40);
      if it mod 50 = 7 then
        a(4) := 'X';
      end if;
      fold(h_arith, a + b);
      fold(h_arith, b - a);
      fold(h_arith, a * b);
      fold(h_arith, a + it);
      fold(h_arith, (it mod 32) + b);
      fold(h_arith, it - a);
      fold(h_arith, a - it);
      fold(h_arith, a * 3);
      fold(h_arith, 3 * b);
      fold(h_arith, w + w);
      fold(h_arith, w - it);
      if to_01(b) /= "00000" then
        fold(h_arith, a / b);
        fold(h_arith, a rem b);
        fold(h_arith, a mod b);
        fold(h_arith, 1000 mod b);
        fold(h_arith, w / b);
      end if;
      fold(h_arith, a / (it mod 13 + 1));
      fold(h_arith, a mod (it mod 13 + 1));
      fold(h_rel, a < b);
      fold(h_rel, a = b);
      fold(h_rel, a >= it);
      fold(h_rel, it > b);
      fold(h_rel, b = 40);
      fold(h_rel, b < 32);
      fold(h_rel, 1000 /= a);
      fold(h_rel, w > natural'high);
      fold(h_rel, w = it * 99991);
      fold(h_rel, to_ux01(a ?< b) = '1');
      fold(h_rel, to_ux01(a ?= it) = '1');
      fold(h_conv, resize(a, 3));
      fold(h_conv, resize(b, 12));
      fold(h_conv, shift_left(a, it mod 10));
      fold(h_conv, rotate_right(b, it));
      fold(h_conv, maximum(a, b));
      fold(h_conv, minimum(b, a));
      h_conv := (h_conv + find_leftmost(a, '1') + 10 + find_rightmost(b, '0') + 10) mod 1000003;
      if not is_x(a) then
        h_conv := (h_conv + to_integer(a) + to_integer(w(30 downto 0))) mod 1000003;
      end if;
    end loop;
    report "arith " & integer'image(h_arith) & " rel " & integer'image(h_rel) & " conv " & integer'image(h_conv);
    wait;
  end process;
end architecture;
