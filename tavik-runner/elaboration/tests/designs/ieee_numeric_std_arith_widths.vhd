-- numeric_std arithmetic as designs write it: result widths of mixed operands, natural and integer
-- operands, carries lost at the top, signed division and remainders of every sign, abs and negation of
-- the most negative value, and the null-array results.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  function img(v : unsigned) return string is
  begin
    return to_string(v) & "=" & integer'image(to_integer(v));
  end function;
  function len(v : unsigned) return string is
  begin
    return integer'image(v'length) & "@" & integer'image(v'left);
  end function;
  function len(v : signed) return string is
  begin
    return integer'image(v'length) & "@" & integer'image(v'left);
  end function;
  function img(v : signed) return string is
  begin
    return to_string(v) & "=" & integer'image(to_integer(v));
  end function;
begin
  process
    variable u4 : unsigned(3 downto 0) := "1111";
    variable u8 : unsigned(7 downto 0);
    variable s4 : signed(3 downto 0);
    variable s8 : signed(7 downto 0);
    variable u0 : unsigned(1 to 0);
    type int_array is array (natural range <>) of integer;
    constant nums : int_array := (7, -7, 7, -7);
    constant dens : int_array := (2, 2, -2, -2);
  begin
    -- widths: the longer operand decides, the carry is dropped
    u8 := "11111111";
    report "add " & img(u4 + u8) & " " & img(u4 + 1) & " " & img(1 + u4) & " " & img(u8 + 0);
    report "sub " & img(u4 - 1) & " " & img(0 - u4) & " " & img(u8 - u4) & " " & img(u4 - u8);
    report "mul " & img(u4 * u4) & " " & len(u4 * 3) & " " & img(u4 * 2);
    s4 := "1000";
    report "neg " & img(-s4) & " " & img(abs s4) & " " & img(s4 - 1) & " " & img(s4 + (-1));
    s8 := to_signed(-128, 8);
    report "mul " & img(s8 * s8) & " " & img(s4 * to_signed(-1, 4)) & " " & len(s8 * 2);
    -- division truncates toward zero; rem takes the sign of the left, mod of the right
    for i in nums'range loop
      s8 := to_signed(nums(i), 8);
      s4 := to_signed(dens(i), 4);
      report "div " & integer'image(nums(i)) & "/" & integer'image(dens(i)) & " " & img(s8 / s4)
        & " rem " & img(s8 rem s4) & " mod " & img(s8 mod s4)
        & " int " & img(s8 / dens(i)) & " " & img(nums(i) rem s4) & " " & img(s8 mod dens(i));
    end loop;
    u8 := to_unsigned(200, 8);
    report "udiv " & img(u8 / 7) & " " & img(u8 rem 7) & " " & img(u8 mod 7) & " " & img(1000 / u8)
      & " " & img(u8 / u4) & " " & img(u4 mod u8);
    -- the largest integer operands that still fit
    report "big " & img(to_unsigned(natural'high, 31)) & " " & img(to_signed(integer'low, 32))
      & " " & img(to_signed(integer'high, 32));
    report "null " & len(u0 + u0) & " " & len(u0 * u4)
      & " " & len(u4 + u0);
    -- ascending operands keep their values, results are descending from length-1
    report "asc " & img(unsigned'("0011") + unsigned'(0 to 3 => '1')) & " "
      & len(unsigned'(0 to 3 => '1') + 1);
    report "done";
    wait;
  end process;
end architecture;
