library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  function bounds(v : std_logic_vector) return string is
  begin
    if v'ascending then
      return "(" & integer'image(v'left) & " to " & integer'image(v'right) & ")";
    end if;
    return "(" & integer'image(v'left) & " downto " & integer'image(v'right) & ")";
  end function bounds;

  function bounds(v : string) return string is
  begin
    return "(" & integer'image(v'left) & " to " & integer'image(v'right) & ")";
  end function bounds;
begin
  process
    variable d4 : std_logic_vector(3 downto 4 - 4) := "1010";
    variable u3 : std_logic_vector(5 to 7) := "011";
    variable i : integer;
    variable t : time;
    variable s : string(3 to 6) := "abcd";
  begin
    -- Bit-string literals with lengths, signs and digits.
    report "12UX""F"" = " & to_string(std_logic_vector'(12UX"F")) & ", 8SX""F"" = " & to_string(std_logic_vector'(8SX"F"))
      & ", 7D""100"" = " & to_string(std_logic_vector'(7D"100")) & ", B""1_0_1"" = " & to_string(std_logic_vector'(B"1_0_1"))
      & ", O""17"" = " & to_string(std_logic_vector'(O"17")) & ", X""Z-"" = " & to_string(std_logic_vector'(X"Z-"))
      & ", 6SB""101"" = " & to_string(std_logic_vector'(6SB"101")) & ", 3UO""2"" = " & to_string(std_logic_vector'(3UO"2"));
    -- Based and decimal literals.
    report "2#1111_0000# = " & integer'image(2#1111_0000#) & ", 16#FF# = " & integer'image(16#FF#) & ", 8#777# = "
      & integer'image(8#777#) & ", 1E3 = " & integer'image(1E3) & ", 16#z# = " & integer'image(16#f#)
      & ", 1_000_000 = " & integer'image(1_000_000);
    -- Division, remainder and modulus of negative operands.
    report "-7 / 2 = " & integer'image(-7 / 2) & ", -7 rem 2 = " & integer'image(-7 rem 2) & ", -7 mod 2 = "
      & integer'image(-7 mod 2) & ", 7 mod -2 = " & integer'image(7 mod (-2)) & ", 7 rem -2 = " & integer'image(7 rem (-2))
      & ", 2 ** 10 = " & integer'image(2 ** 10) & ", (-3) ** 3 = " & integer'image((-3) ** 3) & ", abs -5 = " & integer'image(abs (-5));
    -- Conversions of reals to integers round to the nearest value.
    report "integer(2.5) = " & integer'image(integer(2.5)) & ", integer(-2.5) = " & integer'image(integer(-2.5))
      & ", integer(1.49) = " & integer'image(integer(1.49)) & ", integer(-0.6) = " & integer'image(integer(-0.6))
      & ", real(7) / 2.0 = " & integer'image(integer(real(7) / 2.0 * 10.0));
    -- Physical arithmetic.
    t := 3 ns * 4;
    i := t / 1 ps;
    report "3 ns * 4 = " & time'image(t) & ", in ps " & integer'image(i) & ", 1 us / 300 ns = "
      & integer'image(1 us / 300 ns) & ", 2.5 * 1 ns = " & time'image(2.5 * 1 ns) & ", 10 ns / 4 = " & time'image(10 ns / 4)
      & ", abs(-5 ns) = " & time'image(abs (-5 ns)) & ", 1 hr = " & time'image(1 hr);
    -- Index ranges of concatenations and slices.
    report "d4 & u3 " & bounds(d4 & u3) & ", u3 & d4 " & bounds(u3 & d4) & ", '1' & d4 " & bounds('1' & d4)
      & ", d4(2 downto 1) & '0' " & bounds(d4(2 downto 1) & '0') & ", s & s " & bounds(s & s) & ", s(4 to 5) " & bounds(s(4 to 5))
      & ", 'x' & 'y' " & bounds('x' & 'y');
    -- Array ordering compares element by element, then by length.
    report """abc"" < ""abd"": " & boolean'image(string'("abc") < "abd") & ", ""ab"" < ""abc"": " & boolean'image(string'("ab") < "abc")
      & ", ""b"" > ""abc"": " & boolean'image(string'("b") > "abc") & ", ""10"" < ""011"" (bit_vector): "
      & boolean'image(bit_vector'("10") < "011") & ", unsigned 10 < 011: " & boolean'image(unsigned'("10") < unsigned'("011"));
    -- Character images.
    report "images " & character'image(NUL) & " " & character'image(' ') & " " & character'image(DEL) & " "
      & " pos(LF) " & integer'image(character'pos(LF));
    report "string with quote: " & string'("say ""hi""");
    wait;
  end process;
end architecture sim;
