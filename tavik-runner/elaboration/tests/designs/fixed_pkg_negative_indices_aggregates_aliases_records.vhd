library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
  function grow(x : sfixed) return sfixed is
    variable r : sfixed(x'high + 1 downto x'low - 1);
  begin
    r := resize(x, r'high, r'low);
    r(r'low) := '1';
    return r;
  end function;
  type fx_arr is array (natural range <>) of sfixed(2 downto -3);
  type fx_rec is record
    v : sfixed(1 downto -2);
    u : ufixed(-1 downto -4);
    n : integer;
  end record;
begin
  process
    variable a : sfixed(3 downto -4);
    variable b : ufixed(-2 downto -5);
    variable arr : fx_arr(0 to 3);
    variable rc : fx_rec;
    alias frac : sfixed(-1 downto -4) is a(-1 downto -4);
    alias ip : sfixed(3 downto 0) is a(3 downto 0);
    variable cnt : integer := 0;
  begin
    a := (others => '0');
    a(-1) := '1';
    a(3) := '1';
    report "a " & to_string(a) & " " & real'image(to_real(a));
    a := (-1 => '1', -3 => '1', 2 => '1', others => '0');
    report "agg " & to_string(a) & " " & real'image(to_real(a));
    report "frac " & to_string(frac) & " ip " & to_string(ip);
    frac := "1111";
    report "frac set " & to_string(a);
    for i in a'range loop
      if a(i) = '1' then cnt := cnt + i; end if;
    end loop;
    report "cnt " & integer'image(cnt);
    for i in a'reverse_range loop
      if a(i) = '1' then report "first one at " & integer'image(i); exit; end if;
    end loop;
    report "attrs " & integer'image(a'high) & " " & integer'image(a'low) & " " & integer'image(a'length) & " " & boolean'image(a'ascending);
    b := "1011";
    report "b " & to_string(b) & " " & real'image(to_real(b)) & " " & integer'image(b'left);
    report "grow " & to_string(grow(a)) & " " & to_string(grow(grow(to_sfixed(-1.5, 1, -1))));
    arr := (others => to_sfixed(0.5, 2, -3));
    arr(2) := to_sfixed(-3.625, arr(2));
    arr(3) := arr(2) sra 1;
    for i in arr'range loop
      report "arr" & integer'image(i) & " " & to_string(arr(i)) & " " & real'image(to_real(arr(i)));
    end loop;
    report "arr slice " & to_string(arr(2)(0 downto -3));
    rc := (v => to_sfixed(-1.25, 1, -2), u => to_ufixed(0.6875, -1, -4), n => 5);
    report "rec " & to_string(rc.v) & " " & to_string(rc.u) & " " & real'image(to_real(rc.v * to_sfixed(rc.u)));
    rc.u(-2) := '1';
    report "rec2 " & to_string(rc.u) & " " & real'image(to_real(rc.u));
    a := to_sfixed(5.75, a);
    report "shifts " & to_string(a sll 2) & " " & to_string(a srl 1) & " " & to_string(a sra 1) & " " & to_string(a rol 3) & " " & to_string(shift_right(a, 2)) & " " & to_string(shift_left(-a, 1));
    report "logic " & to_string(a and to_sfixed(-1.0, a)) & " " & to_string(not a) & " " & to_string(a xor a) & " red " & std_ulogic'image(or a) & std_ulogic'image(and a);
    report "match " & std_ulogic'image(a ?= to_sfixed(5.75, 7, -2)) & " " & boolean'image(a = to_sfixed(5.75, 7, -2)) & " " & boolean'image(a > 5) & " " & boolean'image(a < 5.8) & boolean'image(6 > a);
    a := "0101UX10";
    report "meta " & to_string(a) & " " & boolean'image(a = a) & " " & to_hstring(a);
    report "is_x " & boolean'image(is_x(a)) & " " & to_string(to_01(a)) ;
    wait;
  end process;
end architecture;
