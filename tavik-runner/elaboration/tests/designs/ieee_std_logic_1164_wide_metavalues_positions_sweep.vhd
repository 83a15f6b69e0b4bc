library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.numeric_std_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  type codes is array (natural range <>) of std_ulogic;
  constant metas : std_ulogic_vector(0 to 8) := "UX01ZWLH-";

  procedure fold(h : inout natural; v : std_ulogic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 3 + std_ulogic'pos(v(i))) mod 1000003;
    end loop;
  end procedure;

  function len(s : string) return natural is
  begin
    return s'length;
  end function;

  procedure fold(h : inout natural; b : boolean) is
  begin
    h := (h * 5 + boolean'pos(b) + 1) mod 1000003;
  end procedure;

  procedure fold(h : inout natural; b : std_ulogic) is
  begin
    h := (h * 11 + std_ulogic'pos(b) + 1) mod 1000003;
  end procedure;
begin
  process
    variable a64 : std_ulogic_vector(70 downto 7);
    variable b64 : std_ulogic_vector(1 to 64);
    variable a65 : std_ulogic_vector(64 downto 0);
    variable b63 : std_ulogic_vector(0 to 62);
    variable c5 : std_ulogic_vector(4 downto 0);
    variable d7 : std_ulogic_vector(10 to 16);
    variable one : std_ulogic_vector(3 to 3);
    variable h_logic, h_red, h_sh, h_conv, h_match, h_num, h_str : natural := 0;
    variable pos : natural;
  begin
    for it in 0 to 63 loop
      a64 := x"0123456789ABCDEF" xor std_ulogic_vector(to_unsigned(it * 977, 64));
      b64 := not a64 rol it;
      a65 := '1' & a64;
      b63 := a64(69 downto 7);
      c5 := a64(12 downto 8);
      d7 := a64(20 downto 14);
      one := a64(7 downto 7);
      -- one metavalue per pass, at a position that moves through the vectors
      pos := it mod 64;
      a64(7 + pos) := metas(it mod 9);
      b64(1 + (it * 7) mod 64) := metas((it + 4) mod 9);
      a65((it * 5) mod 65) := metas((it + 2) mod 9);
      if it mod 3 = 0 then
        c5(it mod 5) := metas(it mod 9);
        d7(10 + it mod 7) := metas((it + 1) mod 9);
      end if;
      fold(h_logic, a64 and b64);
      fold(h_logic, a64 or b64);
      fold(h_logic, a64 nand b64);
      fold(h_logic, a64 nor b64);
      fold(h_logic, a64 xor b64);
      fold(h_logic, a64 xnor b64);
      fold(h_logic, not a65);
      fold(h_logic, a65(63 downto 0) and b64);
      fold(h_logic, b63 or a64(69 downto 7));
      fold(h_logic, a64 and metas(it mod 9));
      fold(h_logic, metas(it mod 9) xor b64);
      fold(h_logic, c5 nor '1');
      fold(h_logic, d7 xnor c5(0));
      fold(h_red, and a64);
      fold(h_red, or b64);
      fold(h_red, xor a65);
      fold(h_red, nand b63);
      fold(h_red, nor c5);
      fold(h_red, xnor d7);
      fold(h_red, and one);
      fold(h_red, xor one);
      for k in -2 to 2 loop
        fold(h_sh, a64 sll (it + k * 40));
        fold(h_sh, b64 srl (it + k * 40));
        fold(h_sh, a65 rol (it + k * 40));
        fold(h_sh, b63 ror (it + k * 40));
        fold(h_sh, c5 sll k);
        fold(h_sh, d7 ror (k * 9));
        fold(h_sh, one rol k);
      end loop;
      fold(h_conv, to_x01(a64));
      fold(h_conv, to_ux01(b64));
      fold(h_conv, to_x01z(a65));
      fold(h_conv, to_stdlogicvector(to_bitvector(c5, '1')));
      fold(h_conv, to_stdulogicvector(to_bitvector(d7)));
      fold(h_conv, to_stdulogicvector(to_bitvector(b63, bit'val(it mod 2))));
      fold(h_conv, to_x01(metas(it mod 9)));
      fold(h_conv, to_ux01(metas(it mod 9)));
      fold(h_conv, to_x01z(metas(it mod 9)));
      fold(h_conv, is_x(a64));
      fold(h_conv, is_x(c5));
      fold(h_match, a64 ?= b64);
      fold(h_match, a64 ?/= b64);
      fold(h_match, c5 ?= d7(10 to 14));
      fold(h_match, metas(it mod 9) ?= metas((it * 2) mod 9));
      fold(h_match, metas(it mod 9) ?/= metas((it * 5) mod 9));
      fold(h_match, metas(it mod 9) ?< metas((it * 4) mod 9));
      fold(h_match, metas(it mod 9) ?<= metas((it + 3) mod 9));
      fold(h_match, metas(it mod 9) ?> metas((it + 6) mod 9));
      fold(h_match, metas(it mod 9) ?>= metas((it + 1) mod 9));
      fold(h_match, std_match(a64, b64));
      fold(h_match, std_match(c5, d7(12 to 16)));
      fold(h_match, std_match(metas(it mod 9), metas((it + 7) mod 9)));
      fold(h_match, unsigned(c5) ?< unsigned(d7));
      fold(h_match, signed(c5) ?>= signed(d7));
      fold(h_match, unsigned(c5) ?= unsigned(d7(10 to 14)));
      fold(h_match, maximum(c5, d7(10 to 14)));
      fold(h_match, minimum(d7, c5));
      fold(h_num, c5 + d7);
      fold(h_num, c5 - it);
      fold(h_num, it + d7);
      fold(h_num, c5 * d7);
      fold(h_num, c5 < it);
      fold(h_num, it >= d7);
      fold(h_num, c5 = d7);
      fold(h_num, to_integer(unsigned(to_01(unsigned(c5)))) = it);
      fold(h_num, std_ulogic_vector(to_01(unsigned(a64), '1')));
      fold(h_num, std_ulogic_vector(to_01(signed(d7), 'X')));
      fold(h_num, std_ulogic_vector(unsigned(c5) / (it mod 7 + 1)));
      fold(h_num, std_ulogic_vector(signed(d7) rem (it mod 5 - 2 + boolean'pos(it mod 5 = 2))));
      fold(h_num, std_ulogic_vector(resize(signed(c5), 3)));
      fold(h_num, std_ulogic_vector(shift_right(signed(d7), it mod 9)));
      h_num := (h_num + find_leftmost(unsigned(a64), '1') + 10 + find_rightmost(signed(b64), 'X') + 10
        + find_leftmost(unsigned(c5), metas(it mod 9)) + 10 + find_rightmost(unsigned(d7), '-') + 10) mod 1000003;
      h_str := (h_str * 13 + len(to_hstring(a65)) + len(to_ostring(b63))) mod 1000003;
      if it mod 16 = 0 then
        report "pass " & integer'image(it) & " " & to_hstring(a65) & " " & to_ostring(a64) & " " & to_hstring(c5)
          & " " & to_ostring(d7) & " " & to_hstring(one) & " " & to_ostring(b63) & " " & to_string(c5);
      end if;
    end loop;
    report "logic " & integer'image(h_logic) & " reductions " & integer'image(h_red) & " shifts " & integer'image(h_sh);
    report "conversions " & integer'image(h_conv) & " matches " & integer'image(h_match) & " numeric "
      & integer'image(h_num) & " strings " & integer'image(h_str);
    wait;
  end process;
end architecture;
