library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
  function b2s(b : boolean) return string is
  begin
    if b then
      return "T";
    end if;
    return "F";
  end function;
begin
  process
    variable u4 : unsigned(3 downto 0) := "1000";
    variable u8 : unsigned(7 downto 0) := "00001000";
    variable s4 : signed(3 downto 0) := "1000";
    variable s8 : signed(7 downto 0) := "11111000";
  begin
    report "u4=u8 " & b2s(u4 = u8) & " s4=s8 " & b2s(s4 = s8) & " u4=s4 " & b2s(u4 = s4);
    report "u4>s4 " & b2s(u4 > s4) & " s8<u4 " & b2s(s8 < u4) & " s4<=s8 " & b2s(s4 <= s8);
    report "u4=8 " & b2s(u4 = 8) & " s4=-8 " & b2s(s4 = -8) & " s8>=-8 " & b2s(s8 >= -8);
    report "u8<9 " & b2s(u8 < 9) & " 7<u8 " & b2s(7 < u8) & " s4/=8 " & b2s(s4 /= 8);
    wait;
  end process;
end architecture;
