library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  procedure fill(seed : inout natural; v : out unsigned) is
  begin
    for i in v'range loop
      seed := (seed * 75 + 74) mod 65537;
      if seed mod 2 = 0 then
        v(i) := '0';
      else
        v(i) := '1';
      end if;
    end loop;
  end procedure;

  procedure fill(seed : inout natural; v : out signed) is
  begin
    for i in v'range loop
      seed := (seed * 75 + 74) mod 65537;
      if seed mod 2 = 0 then
        v(i) := '0';
      else
        v(i) := '1';
      end if;
    end loop;
  end procedure;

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
    variable big : unsigned(200 downto 0);
    variable a64 : unsigned(70 downto 7);
    variable b64 : unsigned(1 to 64);
    variable a63 : unsigned(62 downto 0);
    variable b63 : unsigned(0 to 62);
    variable a65 : unsigned(64 downto 0);
    variable b65 : unsigned(65 to 129);
    variable a32 : unsigned(40 downto 9);
    variable b32 : unsigned(0 to 31);
    variable s64 : signed(63 downto 0);
    variable t64 : signed(100 to 163);
    variable s65 : signed(64 downto 0);
    variable s63 : signed(3 to 65);
    variable s32 : signed(31 downto 0);
    variable r64 : unsigned(63 downto 0);
    variable q64 : signed(63 downto 0);
    variable one : unsigned(5 to 5);
    alias al : unsigned(1 to 64) is a64;
    variable seed : natural := 12345;
    variable h_add, h_sub, h_mul, h_rel, h_res, h_sh, h_conv : natural := 0;
  begin
    for it in 1 to 40 loop
      fill(seed, big);
      fill(seed, a64);
      fill(seed, b64);
      fill(seed, a63);
      fill(seed, b63);
      fill(seed, a65);
      fill(seed, b65);
      fill(seed, a32);
      fill(seed, b32);
      fill(seed, s64);
      fill(seed, t64);
      fill(seed, s65);
      fill(seed, s63);
      fill(seed, s32);
      fill(seed, one);
      if it mod 8 = 0 then
        b64 := a64;
        t64 := s64;
      end if;
      fold(h_add, std_ulogic_vector(a64 + b64));
      fold(h_add, std_ulogic_vector(al + a63));
      fold(h_add, std_ulogic_vector(a63 + b63));
      fold(h_add, std_ulogic_vector(a65 + b65));
      fold(h_add, std_ulogic_vector(a64 + a65));
      fold(h_add, std_ulogic_vector(big(100 downto 37) + big(63 downto 0)));
      fold(h_add, std_ulogic_vector(s64 + t64));
      fold(h_add, std_ulogic_vector(s63 + s64));
      fold(h_add, std_ulogic_vector(s65 + s32));
      fold(h_add, std_ulogic_vector(a64 + it * 1000));
      fold(h_add, std_ulogic_vector(it + b64));
      fold(h_add, std_ulogic_vector(s64 + (-it)));
      fold(h_add, std_ulogic_vector(-it + s63));
      fold(h_add, std_ulogic_vector(a64 + one));
      fold(h_add, std_ulogic_vector(one + b65));
      fold(h_add, std_ulogic_vector(a64 + '1'));
      fold(h_add, std_ulogic_vector('1' + s64));
      fold(h_sub, std_ulogic_vector(a64 - b64));
      fold(h_sub, std_ulogic_vector(a63 - al));
      fold(h_sub, std_ulogic_vector(a65 - b65));
      fold(h_sub, std_ulogic_vector(s64 - t64));
      fold(h_sub, std_ulogic_vector(s65 - s63));
      fold(h_sub, std_ulogic_vector(a64 - it));
      fold(h_sub, std_ulogic_vector(it - a64));
      fold(h_sub, std_ulogic_vector(s64 - (-it)));
      fold(h_sub, std_ulogic_vector((-it) - s64));
      fold(h_sub, std_ulogic_vector(-s64));
      fold(h_sub, std_ulogic_vector(abs s63));
      fold(h_sub, std_ulogic_vector(abs s65));
      fold(h_mul, std_ulogic_vector(a32 * b32));
      fold(h_mul, std_ulogic_vector(a64 * b64));
      fold(h_mul, std_ulogic_vector(a63 * one));
      fold(h_mul, std_ulogic_vector(a65 * b32));
      fold(h_mul, std_ulogic_vector(s32 * s32));
      fold(h_mul, std_ulogic_vector(s64 * t64));
      fold(h_mul, std_ulogic_vector(s63 * s32(15 downto 0)));
      fold(h_mul, std_ulogic_vector(a32 * it));
      fold(h_mul, std_ulogic_vector(it * b32));
      fold(h_mul, std_ulogic_vector(s32 * (-it)));
      fold(h_mul, std_ulogic_vector((-it) * s32));
      fold(h_mul, std_ulogic_vector(a64 / (b32 or to_unsigned(1, 32))));
      fold(h_mul, std_ulogic_vector(a64 rem (a32 or to_unsigned(1, 32))));
      fold(h_mul, std_ulogic_vector(s64 mod (s32 or to_signed(1, 32))));
      fold(h_mul, std_ulogic_vector(s64 rem (-it)));
      fold(h_mul, std_ulogic_vector(s64 mod (-it)));
      fold(h_mul, std_ulogic_vector(a65 / it));
      fold(h_mul, std_ulogic_vector(1000 / (a32 or to_unsigned(1, 32))));
      fold(h_mul, std_ulogic_vector((-1000) mod (s32 or to_signed(1, 32))));
      fold(h_rel, a64 = b64);
      fold(h_rel, a64 < b64);
      fold(h_rel, a64 >= b64);
      fold(h_rel, al /= a64);
      fold(h_rel, a63 < a64);
      fold(h_rel, a65 > a64);
      fold(h_rel, a65 <= b65);
      fold(h_rel, s64 < t64);
      fold(h_rel, s64 = t64);
      fold(h_rel, s65 > s63);
      fold(h_rel, s63 <= s32);
      fold(h_rel, a64 < it);
      fold(h_rel, one = 2);
      fold(h_rel, one < 2);
      fold(h_rel, one > 1);
      fold(h_rel, integer'high > a64);
      fold(h_rel, s32 > integer'low);
      fold(h_rel, s32(3 downto 0) < 100);
      fold(h_rel, s32(3 downto 0) > -100);
      fold(h_rel, 100 = s32(3 downto 0));
      fold(h_rel, s64 >= -it);
      fold(h_rel, a32 = to_integer(a32(39 downto 9)));
      fold(h_res, std_ulogic_vector(resize(a64, 65)));
      fold(h_res, std_ulogic_vector(resize(a65, 64)));
      fold(h_res, std_ulogic_vector(resize(s65, 64)));
      fold(h_res, std_ulogic_vector(resize(s64, 3)));
      fold(h_res, std_ulogic_vector(resize(t64, 1)));
      fold(h_res, std_ulogic_vector(resize(s63, 128)));
      fold(h_res, std_ulogic_vector(resize(b64, 63)));
      fold(h_res, std_ulogic_vector(resize(a64, r64)));
      fold(h_res, std_ulogic_vector(resize(s32, q64)));
      r64 := resize(b63, 64);
      fold(h_res, std_ulogic_vector(r64));
      q64 := resize(s63, 64);
      fold(h_res, std_ulogic_vector(q64));
      for k in -3 to 3 loop
        fold(h_sh, std_ulogic_vector(shift_left(a64, it + k + 3)));
        fold(h_sh, std_ulogic_vector(shift_right(b64, it + k + 3)));
        fold(h_sh, std_ulogic_vector(shift_right(s64, it + k + 3)));
        fold(h_sh, std_ulogic_vector(shift_right(t64, 60 + k)));
        fold(h_sh, std_ulogic_vector(shift_left(s65, it + k + 3)));
        fold(h_sh, std_ulogic_vector(rotate_left(a65, it + k + 3)));
        fold(h_sh, std_ulogic_vector(rotate_right(b63, it * 3 + k)));
        fold(h_sh, std_ulogic_vector(rotate_left(s64, 64 + k)));
        fold(h_sh, std_ulogic_vector(a64 sll (it * k)));
        fold(h_sh, std_ulogic_vector(b64 srl (it * k)));
        fold(h_sh, std_ulogic_vector(a63 rol (it * k)));
        fold(h_sh, std_ulogic_vector(b65 ror (it * k)));
        fold(h_sh, std_ulogic_vector(s64 sla (it * k)));
        fold(h_sh, std_ulogic_vector(t64 sra (it * k)));
        fold(h_sh, std_ulogic_vector(s63 sra (it * k)));
        fold(h_sh, std_ulogic_vector(a64 sla (it * k)));
        fold(h_sh, std_ulogic_vector(b64 sra (it * k)));
        fold(h_sh, std_ulogic_vector(one rol (it + k + 3)));
        fold(h_sh, std_ulogic_vector(shift_right(one, it + k + 3)));
      end loop;
      fold(h_conv, std_ulogic_vector(to_unsigned(it * 54321, 63)));
      fold(h_conv, std_ulogic_vector(to_unsigned(integer'high - it, 64)));
      fold(h_conv, std_ulogic_vector(to_unsigned(it, 65)));
      fold(h_conv, std_ulogic_vector(to_signed(-it * 54321, 64)));
      fold(h_conv, std_ulogic_vector(to_signed(integer'low + it, 65)));
      fold(h_conv, std_ulogic_vector(to_signed(integer'high - it, 128)));
      fold(h_conv, std_ulogic_vector(to_signed(-(it mod 2), 1)));
      fold(h_conv, std_ulogic_vector(to_unsigned(it mod 2, 1)));
      fold(h_conv, std_ulogic_vector(to_unsigned(natural'high, 31)));
      fold(h_conv, std_ulogic_vector(to_signed(integer'low, 32)));
      fold(h_conv, std_ulogic_vector(to_unsigned(it, r64)));
      fold(h_conv, std_ulogic_vector(to_signed(-it, q64)));
      h_conv := (h_conv + to_integer(a64(37 downto 7)) mod 1000 + to_integer(s64(31 downto 0)) mod 1000
        + 2000) mod 1000003;
      h_conv := (h_conv + to_integer(resize(t64, 32)) mod 1000 + 1000) mod 1000003;
      h_conv := (h_conv + to_integer(resize(a65, 31))) mod 1000003;
      h_conv := (h_conv + to_integer(s63(44 to 65)) + 3000000) mod 1000003;
    end loop;
    report "add " & integer'image(h_add) & " sub " & integer'image(h_sub) & " mul " & integer'image(h_mul);
    report "rel " & integer'image(h_rel) & " resize " & integer'image(h_res) & " shift " & integer'image(h_sh)
      & " conv " & integer'image(h_conv);
    a64 := x"8000000000000001";
    b64 := x"7FFFFFFFFFFFFFFF";
    report "64 sum " & to_hstring(a64 + b64) & " diff " & to_hstring(a64 - b64) & " lt " & boolean'image(a64 < b64);
    s64 := signed(a64);
    t64 := signed(b64);
    report "64 signed lt " & boolean'image(s64 < t64) & " neg " & to_hstring(-s64) & " abs " & to_hstring(abs s64);
    report "64 shifts " & to_hstring(shift_right(s64, 63)) & " " & to_hstring(shift_right(s64, 64)) & " "
      & to_hstring(shift_right(s64, 1000)) & " " & to_hstring(s64 sra -1) & " " & to_hstring(a64 rol 65);
    report "64 product " & to_hstring(a64 * b64) & " " & to_hstring(s64 * t64);
    report "64 resize " & to_hstring(resize(s64, 65)) & " " & to_hstring(resize(s64, 8)) & " "
      & to_hstring(resize(t64, 8)) & " " & to_hstring(resize(a64, 4));
    report "int rel " & boolean'image(a64 > integer'high) & " " & boolean'image(s64 < integer'low) & " "
      & boolean'image(t64 > integer'high) & " " & boolean'image(t64 /= -1);
    report "to_signed max " & to_hstring(to_signed(integer'high, 64)) & " " & to_hstring(to_signed(integer'low, 64))
      & " " & to_hstring(to_unsigned(natural'high, 64));
    wait;
  end process;
end architecture;
