/* A design written in the many lexical styles found in shared code: delimited comments, upper and
   mixed case keywords, extended identifiers, based and decimal literals with underscores, VHDL-2008
   bit string literals with widths and signs, character enumerations, and end labels on every
   construct that allows one. */
LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
Use Ieee.Numeric_Std.All;

PACKAGE Style_Pkg IS
  TYPE Hex_Digit IS ('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  TYPE Level_T IS (Low, Mid, High);
  TYPE Span IS RANGE -1_000 TO 1_000
    UNITS
      Tick;
      Tock = 10 Tick;
    END UNITS Span;
  TYPE Pair_T IS RECORD
    \first value\ : INTEGER;
    \Second\ : INTEGER;
  END RECORD Pair_T;
  CONSTANT Mask : STD_LOGIC_VECTOR := 12UX"F0";
  FUNCTION \to hex\(N : NATURAL) RETURN Hex_Digit;
END PACKAGE Style_Pkg;

PACKAGE BODY Style_Pkg IS
  FUNCTION \to hex\(N : NATURAL) RETURN Hex_Digit IS
  BEGIN
    RETURN Hex_Digit'VAL(N MOD 16);
  END FUNCTION \to hex\;
END PACKAGE BODY Style_Pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.style_pkg.all;

entity TB is
end entity TB;

architecture Mixed of tb is
  signal \bus-in\ : std_logic_vector(7 downto 0) := 8SB"101";  -- sign-extended
  signal \BUS-IN\ : std_logic_vector(7 downto 0) := 8UO"17";   /* a different extended name */
  signal Level : Level_T := Mid;
  constant Based : integer := 16#FF# + 2#1010_1010# + 8#777# + 1_000;
  constant Sci : real := 1.5E-3 + 2.0e2 + 16#F.8#E1;
  constant Decimal : std_logic_vector := 10D"37";
begin
  Check : process is
    variable P : Pair_T := (\first value\ => 1, \Second\ => 2);
    variable S : Span := 3 Tock + 4 Tick;
    variable Digits : string(1 to 4);
  begin
    Fill : for I in 0 to 3 loop
      Digits(I + 1) := character'value(Hex_Digit'image(\to hex\(Based / 16 ** I)));
    end loop Fill;
    report "based " & integer'image(Based) & " digits " & Digits & " sci " & real'image(Sci);
    report "bus-in " & to_string(\bus-in\) & " BUS-IN " & to_string(\BUS-IN\) & " mask " & to_string(Mask)
      & " (" & integer'image(Mask'length) & ") decimal " & to_string(Decimal);
    report "pair " & integer'image(P.\first value\ + P.\Second\) & " span " & Span'image(S) & " level "
      & Level_T'image(Level_T'succ(Level)) & " " & Hex_Digit'image(Hex_Digit'high);
    report "bit strings " & to_string(bit_vector'(B"1010_0101")) & " " & to_string(bit_vector'(X"A_5"))
      & " " & to_string(std_logic_vector'(7X"3F")) & " " & to_string(std_logic_vector'(6SX"F"))
      & " " & to_string(std_logic_vector'(X"1Z")) & " " & to_string(std_logic_vector'(UB"01-X"));
    wait;
  end process Check;

  Gen : for K in 1 to 2 generate
  begin
    Blk : block is
    begin
      assert K /= 3 report "never" severity failure;
    end block Blk;
  end generate Gen;
end architecture Mixed;
