library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
entity tb is end tb;
architecture beh of tb is
begin
  process
    variable u : unsigned(7 downto 0);
    variable s : signed(7 downto 0);
    variable w : std_logic_vector(11 downto 0);
    variable i : integer;
  begin
    u := conv_unsigned(250, 8);
    s := conv_signed(-100, 8);
    report "u=" & integer'image(conv_integer(u)) & " s=" & integer'image(conv_integer(s));
    u := u + 10;
    report "u+10=" & integer'image(conv_integer(u));
    s := s - 50;
    report "s-50=" & integer'image(conv_integer(s));
    w := conv_std_logic_vector(u * conv_unsigned(3, 4), 12);
    report "w=" & to_string(w);
    w := conv_std_logic_vector(s, 12);
    report "sext w=" & to_string(w);
    w := conv_std_logic_vector(conv_unsigned(s, 8), 12);
    report "zext w=" & to_string(w);
    report "cmp " & boolean'image(u > s) & " " & boolean'image(s < 0) & " " & boolean'image(u = 4);
    i := conv_integer(unsigned'("1111")) + conv_integer(signed'("1111"));
    report "i=" & integer'image(i);
    report "shl " & to_string(std_logic_vector(shl(u, conv_unsigned(2, 2)))) & " shr " & to_string(std_logic_vector(shr(s, conv_unsigned(3, 2))));
    report "mixed " & integer'image(conv_integer(u + s));
    report "ext " & to_string(ext("101", 6)) & " sxt " & to_string(sxt("101", 6));
    wait;
  end process;
end beh;
