library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    function len(v : std_logic_vector) return integer is begin return v'length; end function;
    function len(v : signed) return integer is begin return v'length; end function;
    function len(v : unsigned) return integer is begin return v'length; end function;
    variable a : std_logic_vector(7 downto 0);
    variable b : std_logic_vector(3 downto 0);
    variable s : signed(7 downto 0);
    variable u : unsigned(7 downto 0);
  begin
    a := x"F0"; b := x"3";
    report "a+b=" & to_hstring(a + b);
    report "a-b=" & to_hstring(a - b);
    report "a*b=" & to_hstring(a * b) & " len " & integer'image(len(a * b));
    report "conv_integer(a)=" & integer'image(conv_integer(a));
    report "a<b " & boolean'image(a < b) & " a<0 " & boolean'image(a < 0) & " a=-16 " & boolean'image(a = -16);
    report "abs a " & to_hstring(abs a) & " -a " & to_hstring(-a);
    report "b>xF " & boolean'image(b > x"F");
    report "shl " & to_hstring(shl(a, "01")) & " shr " & to_hstring(shr(a, "10"));
    s := conv_signed(-100, 8);
    u := conv_unsigned(200, 8);
    report "s+u " & to_hstring(std_logic_vector(signed'(s + u))) & " len " & integer'image(len(signed'(s + u)));
    report "s*u len " & integer'image(len(signed'(s * u))) & " val " & integer'image(conv_integer(signed'(s * u)));
    report "u-s " & integer'image(conv_integer(signed'(u - s)));
    report "s<u " & boolean'image(s < u) & " u>s " & boolean'image(u > s) & " s=-100 " & boolean'image(s = -100);
    report "shr signed " & to_hstring(std_logic_vector(shr(s, conv_unsigned(2, 2))));
    report "shr unsigned " & to_hstring(std_logic_vector(shr(u, conv_unsigned(3, 2))));
    report "ext signed slv " & to_hstring(conv_std_logic_vector(s, 12));
    report "conv_slv unsigned " & to_hstring(conv_std_logic_vector(u, 12));
    report "conv_integer std_ulogic " & integer'image(conv_integer(std_ulogic'('1')));
    report "resize down signed " & to_hstring(std_logic_vector(conv_signed(s, 4)));
    wait;
  end process;
end architecture;
