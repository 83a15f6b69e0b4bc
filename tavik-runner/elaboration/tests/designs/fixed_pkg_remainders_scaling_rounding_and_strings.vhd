library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.fixed_pkg.all; use ieee.fixed_float_types.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable a : sfixed(4 downto -3) := to_sfixed(-5.375, 4, -3);
    variable b : sfixed(2 downto -2) := to_sfixed(1.75, 2, -2);
    variable u : ufixed(3 downto -4) := to_ufixed(9.8125, 3, -4);
    variable s : signed(7 downto 0) := to_signed(-100, 8);
  begin
    report "a=" & to_string(a) & " hex=" & to_hstring(a) & " oct=" & to_ostring(a) & " b=" & to_string(b);
    report "a*b=" & to_string(a * b) & " = " & real'image(to_real(a * b));
    report "a rem b=" & to_string(a rem b) & " = " & real'image(to_real(a rem b));
    report "a mod b=" & to_string(a mod b) & " = " & real'image(to_real(a mod b));
    report "reciprocal b=" & to_string(reciprocal(b)) & " = " & real'image(to_real(reciprocal(b)));
    report "scalb(a,2)=" & to_string(scalb(a, 2)) & " a sra 1=" & to_string(a sra 1) & " a sll 2=" & to_string(a sll 2);
    report "u=" & to_string(u) & " hex=" & to_hstring(u) & " u/b=" & real'image(to_real(u / to_ufixed(1.75, 2, -2)));
    report "from signed=" & to_string(to_sfixed(s, 7, 0)) & " resize sat=" & to_string(resize(to_sfixed(s, 7, 0), 4, -1)) & " wrap=" & to_string(resize(to_sfixed(s, 7, 0), 4, -1, fixed_wrap, fixed_truncate));
    report "round: " & to_string(resize(to_sfixed(2.6875, 3, -4), 3, -1)) & " trunc: " & to_string(resize(to_sfixed(2.6875, 3, -4), 3, -1, fixed_saturate, fixed_truncate));
    report "abs a=" & to_string(abs a) & " -a=" & to_string(-a) & " to_integer(a)=" & integer'image(to_integer(a)) & " to_slv=" & to_string(to_slv(a));
    report "max=" & to_string(maximum(a, resize(b, 4, -3))) & " find_leftmost=" & integer'image(find_leftmost(u, '1'));
    report "from string=" & to_string(sfixed'(from_string("0110.1100", 3, -4))) & " from hstring=" & to_string(ufixed'(from_hstring("6C", 3, -4)));
    wait;
  end process;
end;
