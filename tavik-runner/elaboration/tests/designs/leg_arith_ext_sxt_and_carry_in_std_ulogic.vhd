library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal a : std_logic_vector(7 downto 0) := x"C8";
  signal b : std_logic_vector(7 downto 0) := x"4B";
  signal cin : std_logic := '1';
begin
  process
    variable s9 : std_logic_vector(8 downto 0);
    variable u : unsigned(7 downto 0);
    variable w : std_logic_vector(11 downto 0);
    variable n : std_logic_vector(3 downto 0);
  begin
    wait for 1 ns;
    s9 := ext(a, 9) + ext(b, 9) + cin;
    report "a+b+cin = " & integer'image(conv_integer(s9)) & " carry " & std_logic'image(s9(8));
    u := unsigned(a) + cin;
    report "unsigned(a)+cin = " & integer'image(conv_integer(u));
    w := sxt(a, 12);
    report "sxt(a,12) = " & to_hstring(w);
    w := ext(a, 12);
    report "ext(a,12) = " & to_hstring(w);
    n := ext(a, 4);
    report "ext(a,4) = " & to_string(n);
    n := sxt(b, 4);
    report "sxt(b,4) = " & to_string(n);
    report "conv_integer(cin) = " & integer'image(conv_integer(cin))
      & " conv_unsigned(cin,3) = " & integer'image(conv_integer(conv_unsigned(cin, 3)));
    report "a+b no carry = " & integer'image(conv_integer(a + b));
    wait;
  end process;
end architecture;
