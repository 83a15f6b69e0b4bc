library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture beh of tb is
begin
  process
    variable a : std_logic_vector(7 downto 0);
    variable b : std_logic_vector(3 downto 0);
    variable i : integer;
  begin
    a := conv_std_logic_vector(200, 8);
    i := conv_integer(a);
    report "a=" & integer'image(i);
    b := "1010";
    a := ext(b, 8);
    report "ext=" & integer'image(conv_integer(a));
    a := sxt(b, 8);
    report "sxt=" & integer'image(conv_integer(signed(a)));
    a := a + 5;
    report "a+5=" & integer'image(conv_integer(a));
    a := a - "00000001";
    report "a-1=" & integer'image(conv_integer(a));
    if a > 200 then report "gt"; else report "le"; end if;
    a := conv_std_logic_vector(-3, 8);
    report "neg=" & integer'image(conv_integer(a)) & " s=" & integer'image(conv_integer(signed(a)));
    b := a(3 downto 0) + a(7 downto 4);
    report "b=" & integer'image(conv_integer(b));
    a := b * b;
    report "mul=" & integer'image(conv_integer(a));
    wait;
  end process;
end beh;
