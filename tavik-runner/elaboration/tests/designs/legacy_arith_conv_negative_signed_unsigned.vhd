-- Conversions of std_logic_arith in a data path of old code: conv_signed and
-- conv_unsigned of negative and wide integers, conv_integer of both kinds,
-- conv_std_logic_vector of a signed value, ext and sxt to wider buses, and
-- unsigned/signed arithmetic with mixed widths.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  signal s8 : signed(7 downto 0);
  signal u8 : unsigned(7 downto 0);
  signal v16 : std_logic_vector(15 downto 0);
begin
  process
    variable s : signed(7 downto 0);
    variable u : unsigned(7 downto 0);
    variable w : std_logic_vector(11 downto 0);
    variable sum : signed(8 downto 0);
    variable prod : unsigned(15 downto 0);
  begin
    s := conv_signed(-5, 8);
    u := conv_unsigned(300, 8);
    report "conv_signed(-5) = " & integer'image(conv_integer(s))
      & " conv_unsigned(300, 8) = " & integer'image(conv_integer(u));
    w := conv_std_logic_vector(s, 12);
    report "signed -5 to 12 bits: unsigned view " & integer'image(conv_integer(unsigned(w)))
      & ", signed view " & integer'image(conv_integer(signed(w)));
    w := conv_std_logic_vector(u, 12);
    report "unsigned 44 to 12 bits: " & integer'image(conv_integer(unsigned(w)));
    w := ext(std_logic_vector(s), 12);
    report "ext of -5: " & integer'image(conv_integer(unsigned(w)));
    w := sxt(std_logic_vector(s), 12);
    report "sxt of -5: " & integer'image(conv_integer(signed(w)));
    sum := s + u;
    report "signed + unsigned = " & integer'image(conv_integer(sum)) & " (width "
      & integer'image(sum'length) & ")";
    prod := u * u;
    report "unsigned * unsigned = " & integer'image(conv_integer(prod));
    s8 <= conv_signed(-128, 8);
    u8 <= conv_unsigned(255, 8);
    wait for 1 ns;
    v16 <= conv_std_logic_vector(s8 * conv_signed(2, 3), 16);
    wait for 1 ns;
    report "-128 * 2 = " & integer'image(conv_integer(signed(v16)));
    report "u8 > s8: " & boolean'image(u8 > s8) & ", s8 < -127: " & boolean'image(s8 < -127)
      & ", u8 = 255: " & boolean'image(u8 = 255);
    report "shl(u8, 2) = " & integer'image(conv_integer(shl(u8, conv_unsigned(2, 2))))
      & " shr(s8, 3) = " & integer'image(conv_integer(shr(s8, conv_unsigned(3, 2))));
    wait;
  end process;
end bench;
