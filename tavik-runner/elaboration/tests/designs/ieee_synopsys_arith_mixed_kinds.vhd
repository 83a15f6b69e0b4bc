-- std_logic_arith operators between signed, unsigned, integer and std_ulogic operands, each returning
-- the kind the package picks (an unsigned widened by one bit when mixed with signed), their results as
-- std_logic_vector through the overloads with that result type, the relations across kinds, and
-- conv_* with sizes smaller and larger than the value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
entity tb is
end entity;
architecture a of tb is
  function str(v : unsigned) return string is
  begin
    return "u" & integer'image(v'length) & ":" & to_string(std_logic_vector(v));
  end function;
  function str(v : signed) return string is
  begin
    return "s" & integer'image(v'length) & ":" & to_string(std_logic_vector(v));
  end function;
begin
  process
    variable u : unsigned(3 downto 0) := "1100";
    variable s : signed(3 downto 0) := "1010";
    variable b : std_ulogic := '1';
    variable v : std_logic_vector(4 downto 0);
    variable big : unsigned(7 downto 0) := conv_unsigned(250, 8);
  begin
    report "add " & str(u + u) & " " & str(u + s) & " " & str(s + u) & " " & str(s + s) & " "
      & str(u + 3) & " " & str(s + (-3)) & " " & str(u + b) & " " & str(s + b);
    report "sub " & str(u - s) & " " & str(s - u) & " " & str(u - 13) & " " & str(-s) & " "
      & str(abs s) & " " & str(+u) & " " & str(b - s);
    report "mul " & str(u * u) & " " & str(u * s) & " " & str(s * s) & " " & str(s * u);
    v := u + s;
    report "slv " & to_string(v) & " " & to_string(std_logic_vector'(u - b)) & " "
      & to_string(std_logic_vector'(s + 1));
    report "rel " & boolean'image(u > s) & boolean'image(s < 0) & boolean'image(u = 12)
      & boolean'image(s = conv_signed(-6, 8)) & boolean'image(u >= conv_unsigned(12, 6))
      & boolean'image(big > u) & boolean'image(s /= u) & boolean'image(-6 = s);
    report "conv " & str(conv_unsigned(big, 4)) & " " & str(conv_signed(big, 10)) & " "
      & str(conv_signed(s, 8)) & " " & str(conv_unsigned(s, 8)) & " " & str(conv_signed(-300, 8))
      & " " & integer'image(conv_integer(s)) & " " & integer'image(conv_integer(big))
      & " " & str(conv_unsigned(b, 3)) & " " & to_string(conv_std_logic_vector(s, 6));
    report "sh " & str(shl(s, conv_unsigned(1, 2))) & " " & str(shr(s, conv_unsigned(2, 2))) & " "
      & str(shr(u, conv_unsigned(2, 2))) & " " & to_string(ext(std_logic_vector(s), 7)) & " "
      & to_string(sxt(std_logic_vector(s), 7));
    wait;
  end process;
end architecture;
