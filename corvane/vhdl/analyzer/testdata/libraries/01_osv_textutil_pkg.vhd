-- library osv
-- TextUtilPkg: case and width helpers, hex images, line reading
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package TextUtilPkg is
  constant LF_CHAR : character := LF;
  function IsUpper (constant C : character) return boolean;
  function ToUpper (constant C : character) return character;
  function ToUpper (constant S : string) return string;
  function ToLower (constant S : string) return string;
  function ResizeString (S : string; Size : natural; FillChar : character := ' ') return string;
  function IfElse (Expr : boolean; A, B : string) return string;
  function IfElse (Expr : boolean; A, B : integer) return integer;
  function IfElse (Expr : boolean; A, B : std_logic_vector) return std_logic_vector;
  function to_hxstring (A : std_ulogic_vector) return string;
  function to_hxstring (A : unsigned) return string;
  function to_hxstring (A : signed) return string;
  procedure SkipWhiteSpace (variable L : inout line; variable Empty : out boolean);
  procedure ReadUntilDelimiter (variable L : inout line; variable Name : inout line;
                                Delimiter : character := ',');
  function CountChar (S : string; C : character) return natural;
end package TextUtilPkg;

package body TextUtilPkg is
  function IsUpper (constant C : character) return boolean is
  begin
    return C >= 'A' and C <= 'Z';
  end function;

  function ToUpper (constant C : character) return character is
  begin
    if C >= 'a' and C <= 'z' then
      return character'val(character'pos(C) - 32);
    end if;
    return C;
  end function;

  function ToUpper (constant S : string) return string is
    variable R : string(1 to S'length) := S;
  begin
    for i in R'range loop
      R(i) := ToUpper(R(i));
    end loop;
    return R;
  end function;

  function ToLower (constant S : string) return string is
    variable R : string(S'range);
  begin
    for i in S'range loop
      if IsUpper(S(i)) then
        R(i) := character'val(character'pos(S(i)) + 32);
      else
        R(i) := S(i);
      end if;
    end loop;
    return R;
  end function;

  function ResizeString (S : string; Size : natural; FillChar : character := ' ') return string is
    alias aS : string(1 to S'length) is S;
    variable R : string(1 to Size) := (others => FillChar);
  begin
    if S'length >= Size then
      return aS(1 to Size);
    end if;
    R(1 to S'length) := aS;
    return R;
  end function;

  function IfElse (Expr : boolean; A, B : string) return string is
  begin
    if Expr then return A; else return B; end if;
  end function;

  function IfElse (Expr : boolean; A, B : integer) return integer is
  begin
    if Expr then return A; else return B; end if;
  end function;

  function IfElse (Expr : boolean; A, B : std_logic_vector) return std_logic_vector is
  begin
    if Expr then return A; else return B; end if;
  end function;

  function to_hxstring (A : std_ulogic_vector) return string is
    constant Padded : std_ulogic_vector(((A'length + 3) / 4) * 4 - 1 downto 0) :=
      std_ulogic_vector(resize(unsigned(A), ((A'length + 3) / 4) * 4));
  begin
    if is_x(A) then
      return (1 to (A'length + 3) / 4 => 'X');
    end if;
    return to_hstring(Padded);
  end function;

  function to_hxstring (A : unsigned) return string is
  begin
    return to_hxstring(std_ulogic_vector(A));
  end function;

  function to_hxstring (A : signed) return string is
  begin
    return to_hxstring(std_ulogic_vector(A));
  end function;

  procedure SkipWhiteSpace (variable L : inout line; variable Empty : out boolean) is
    variable Valid : boolean;
    variable Char : character;
  begin
    Empty := true;
    while L /= null and L.all'length > 0 loop
      Char := L.all(L'left);
      if Char = ' ' or Char = HT then
        read(L, Char, Valid);
        exit when not Valid;
      else
        Empty := false;
        return;
      end if;
    end loop;
  end procedure;

  procedure ReadUntilDelimiter (variable L : inout line; variable Name : inout line;
                                Delimiter : character := ',') is
    variable Char : character;
    variable Valid : boolean;
    variable Buf : string(1 to 256);
    variable N : natural := 0;
  begin
    deallocate(Name);
    while L /= null and L'length > 0 loop
      read(L, Char, Valid);
      exit when not Valid or Char = Delimiter;
      N := N + 1;
      Buf(N) := Char;
    end loop;
    Name := new string'(Buf(1 to N));
  end procedure;

  function CountChar (S : string; C : character) return natural is
    variable Count : natural := 0;
  begin
    for i in S'range loop
      if S(i) = C then Count := Count + 1; end if;
    end loop;
    return Count;
  end function;
end package body TextUtilPkg;
