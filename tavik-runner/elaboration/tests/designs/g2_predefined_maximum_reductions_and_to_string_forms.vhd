library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type colour is (red, green, blue);
  type colour_vec is array (natural range <>) of colour;
  type int_vec is array (natural range <>) of integer;
  type tri is ('0', '1', 'Z');
  type tri_vec is array (natural range <>) of tri;
  signal clk : bit := '0';

  impure function stamp return string is
  begin
    return "at " & to_string(now, ns);
  end function;
begin
  process
    variable iv : int_vec(0 to 3) := (3, -7, 12, 5);
    variable cv : colour_vec(0 to 2) := (green, blue, red);
    variable tv : tri_vec(1 to 4) := "Z10Z";
    variable suv : std_ulogic_vector(7 downto 0) := "10110010";
    variable bv : bit_vector(3 downto 0) := "1101";
    variable s1 : string(1 to 3) := "abc";
    variable s2 : string(1 to 3) := "abd";
    variable b2 : bit_vector(1 downto 0) := "10";
    variable b3 : bit_vector(2 downto 0) := "011";
    variable t : time := 1500 ps;
    variable r : real := 3.14159;
    variable h : real := -0.5;
  begin
    report "max " & integer'image(maximum(4, -2)) & " min " & integer'image(minimum(4, -2));
    report "max arr " & integer'image(maximum(iv)) & " min arr " & integer'image(minimum(iv));
    report "max real " & real'image(maximum(1.5, 2.25)) & " min time " & time'image(minimum(3 ns, 2 ns));
    report "max enum " & colour'image(maximum(cv)) & " min enum " & colour'image(minimum(red, blue));
    report "max str " & maximum(s1, s2) & " min bv " & to_string(minimum(b2, b3));
    report "tv " & to_string(tv) & " max " & tri'image(maximum(tv));
    report "t " & to_string(t, ns) & " " & to_string(t, ps) & " " & to_string(2 us, ns);
    report "r " & to_string(r, 3) & " " & to_string(h, 2) & " " & real'image(r) & " " & to_string(r);
    report "xor " & to_string(xor suv) & " and " & to_string(and suv) & " or " & to_string(or suv)
      & " nand " & to_string(nand bv) & " nor " & to_string(nor bv) & " xnor " & to_string(xnor bv);
    report "and bv " & to_string(and bv) & " xor bv " & to_string(xor bv);
    report "o " & to_ostring(suv) & " " & to_ostring(bv) & " h " & to_hstring(suv);
    report "[" & justify(s1, right, 5) & "][" & justify(s1, left, 5) & "][" & justify(s1, right, 2) & "]";
    report "limit " & time'image(std.env.resolution_limit);
    report "names " & clk'simple_name & " " & colour'simple_name & " " & stamp'simple_name;
    wait for 7 ns;
    report stamp;
    wait;
  end process;
end architecture;
