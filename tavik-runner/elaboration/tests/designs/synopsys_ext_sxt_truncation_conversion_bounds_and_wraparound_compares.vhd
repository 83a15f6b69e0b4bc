library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture sim of tb is
begin
  process
    variable s : signed(7 downto 0);
    variable u : unsigned(7 downto 0);
    variable v : std_logic_vector(7 downto 0);
  begin
    report "ext shorter " & to_string(ext("110101", 3)) & " sxt shorter " & to_string(sxt("110101", 3));
    report "ext same " & to_string(ext("1101", 4)) & " sxt longer " & to_string(sxt("0101", 7));
    report "conv_slv low " & to_hstring(conv_std_logic_vector(integer'low, 32));
    report "conv_slv high " & to_hstring(conv_std_logic_vector(integer'high, 32));
    v := conv_std_logic_vector(5, 0) & x"AB";
    report "conv_slv 0 width " & to_hstring(v);
    report "conv_integer signed min " & integer'image(conv_integer(signed'(x"8000000" & "000")));
    s := conv_signed(-128, 8);
    report "s<0 " & boolean'image(s < 0) & " s=-128 " & boolean'image(s = -128) & " s>-129 " & boolean'image(s > -129);
    report "s+1 " & integer'image(conv_integer(signed'(s + 1))) & " s-1 " & integer'image(conv_integer(signed'(s - 1)));
    u := conv_unsigned(255, 8);
    report "u+1 " & integer'image(conv_integer(unsigned'(u + 1))) & " u>254 " & boolean'image(u > 254) & " u=-1 " & boolean'image(u = -1);
    report "shl big " & to_string(std_logic_vector(shl(u, conv_unsigned(9, 4))));
    report "shr big signed " & to_string(std_logic_vector(shr(s, conv_unsigned(12, 4))));
    v := conv_std_logic_vector(unsigned'(u * u), 8);
    report "trunc " & to_hstring(v);
    report "signed(-5) / unsigned mix " & integer'image(conv_integer(signed'(conv_signed(-5, 4) * conv_unsigned(3, 2))));
    report "signed neg " & to_string(std_logic_vector(signed'(-conv_signed(-8, 4))));
    report "abs min " & to_string(std_logic_vector(signed'(abs conv_signed(-8, 4))));
    wait;
  end process;
end sim;
