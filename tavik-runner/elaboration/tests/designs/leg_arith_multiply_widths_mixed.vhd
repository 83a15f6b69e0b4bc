library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable a : unsigned(3 downto 0) := "1111";
    variable b : signed(3 downto 0) := "1001";
    variable c : signed(4 downto 0);
    variable p_uu : unsigned(7 downto 0);
    variable p_ss : signed(7 downto 0);
    variable p_us : signed(8 downto 0);
    variable s_us : signed(4 downto 0);
    variable s_ui : unsigned(3 downto 0);
  begin
    p_uu := a * a;
    p_ss := b * b;
    p_us := a * b;
    report "u*u length " & integer'image(p_uu'length) & " value " & integer'image(conv_integer(p_uu));
    report "s*s value " & integer'image(conv_integer(p_ss));
    report "u*s length " & integer'image(p_us'length) & " value " & integer'image(conv_integer(p_us));
    s_us := a + b;
    report "u+s length " & integer'image(s_us'length) & " value " & integer'image(conv_integer(s_us));
    s_ui := a + 3;
    report "u+3 wraps to " & integer'image(conv_integer(s_ui));
    c := b - a;
    report "s-u = " & integer'image(conv_integer(c));
    report "abs s = " & integer'image(conv_integer(abs b)) & " neg s = " & integer'image(conv_integer(-b));
    report "neg of most negative = " & integer'image(conv_integer(-signed'("1000")));
    wait;
  end process;
end architecture;
