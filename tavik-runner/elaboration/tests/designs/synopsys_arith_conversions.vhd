-- The arithmetic and conversions of std_logic_arith as old designs use them:
-- conv_* between integer, unsigned, signed and std_logic_vector, mixed
-- operand kinds, shifts, ext and sxt, and the result widths they give.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable u8, u8b : unsigned(7 downto 0);
    variable s8 : signed(7 downto 0);
    variable s9 : signed(8 downto 0);
    variable v : std_logic_vector(7 downto 0);
    variable i : integer;
    variable u16 : unsigned(15 downto 0);
  begin
    v := conv_std_logic_vector(-1, 8);
    report "a " & to_string(v);
    s8 := conv_signed(-128, 8);
    s9 := -conv_signed(s8, 9);
    report "b " & to_string(std_logic_vector(s9)) & " " & integer'image(conv_integer(s9));
    u8 := conv_unsigned(17, 8);
    u16 := u8 * u8;
    report "c " & integer'image(conv_integer(u16));
    s8 := conv_signed(-7, 8);
    report "d " & integer'image(conv_integer(s8 * conv_signed(3, 3))) & " " & integer'image(conv_integer(abs s8));
    u8b := conv_unsigned(3, 8);
    report "e " & boolean'image(u8 > 16) & boolean'image(s8 < -6) & boolean'image(u8 = u8b) & boolean'image(s8 >= u8b);
    report "f " & to_string(std_logic_vector(shr(conv_signed(-16, 8), conv_unsigned(2, 3)))) & " " & to_string(std_logic_vector(shl(u8, conv_unsigned(3, 2))));
    report "g " & to_string(std_logic_vector(conv_unsigned(s8, 4))) & " " & to_string(std_logic_vector(conv_signed(u8, 10)));
    report "h " & to_string(ext(conv_std_logic_vector(5, 3), 8)) & " " & to_string(sxt("100", 6));
    i := conv_integer(unsigned'("11111111"));
    report "i " & integer'image(i) & " " & integer'image(conv_integer(signed'("11111111")));
    s9 := u8 + s8;
    u8b := u8 - 20;
    report "j " & to_string(std_logic_vector(s9)) & " " & to_string(std_logic_vector(u8b));
    u8b := 20 - u8;
    v := u8 - 20;
    report "j2 " & to_string(std_logic_vector(u8b)) & " " & to_string(v);
    report "k " & to_string(std_logic_vector(unsigned'(u8 + '1'))) & " " & to_string(conv_std_logic_vector(u8, 4));
    s8 := +s8;
    v := s8 - s8;
    report "l " & to_string(std_logic_vector(s8)) & " " & to_string(v);
    wait;
  end process;
end architecture;
