library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  function img(v : unsigned) return string is
  begin
    return to_string(v) & "[" & integer'image(v'left) & (1 to 1 => ':') & integer'image(v'right) & "]";
  end function;
  function img(v : signed) return string is
  begin
    return to_string(v) & "[" & integer'image(v'left) & ":" & integer'image(v'right) & "]";
  end function;
begin
  process
    variable ua : unsigned(0 to 7) := "00010110";
    variable ub : unsigned(10 downto 3) := "11001010";
    variable sa : signed(1 to 6) := "101101";
    variable sb : signed(12 downto 7) := "011010";
    variable nul : unsigned(1 to 0);
    variable snul : signed(7 downto 8);
    variable mx : unsigned(3 downto 0) := "1X01";
    variable q : unsigned(7 downto 0);
  begin
    report "add " & img(ua + ub) & " " & img(ub + ua) & " " & img(sa + sb) & " " & img(sb - sa);
    report "mul " & img(ua * ub) & " " & img(sa * sb);
    report "div " & img(ub / ua) & " " & img(ub rem ua) & " " & img(ub mod ua) & " " & img(sa / sb) & " " & img(sb mod sa) & " " & img(sa rem sb);
    report "int ops " & img(ua + 300) & " " & img(sa - 40) & " " & img(5 * sb) & " " & img(200 / ub);
    report "shift " & img(shift_left(ua, 3)) & " " & img(shift_right(sb, 2)) & " " & img(rotate_left(ub, 9)) & " " & img(ua sll 1) & " " & img(sa sra 1);
    report "resize " & img(resize(ua, 4)) & " " & img(resize(sa, 10)) & " " & img(resize(sb, 3)) & " " & img(resize(ub, 12));
    report "cmp " & boolean'image(ua < ub) & boolean'image(sa < sb) & boolean'image(ua = 22) & boolean'image(sb = 26) & boolean'image(sa > -20);
    report "null " & img(nul + ua) & " " & img(nul) & " " & img(resize(nul, 3)) & " " & img(-snul);
    report "null cmp " & boolean'image(nul = nul) & boolean'image(nul < ua) & boolean'image(snul = 0);
    report "null int " & integer'image(to_integer(nul)) & " " & integer'image(to_integer(snul));
    report "meta " & img(mx + 1) & " " & img(mx * "11") & " " & boolean'image(mx = 9) & " " & integer'image(to_integer(mx));
    report "to_unsigned 0 " & img(to_unsigned(0, 0)) & " " & img(to_signed(-1, 1)) & " " & img(to_signed(0, 0));
    report "to_01 " & img(to_01(mx)) & " " & img(to_01(nul)) & " " & img(to_01(mx, 'X'));
    report "abs/neg " & img(abs sb) & " " & img(-sa) & " " & img(abs signed'("1000"));
    report "logic " & img(ua and ub) & " " & img(not sa) & " " & img(ua xor ub);
    report "match " & std_logic'image(ua ?= ub) & std_logic'image(mx ?= "1101") & std_logic'image(ua ?< ub) & std_logic'image(sa ?>= sb);
    report "find " & integer'image(find_leftmost(ub, '0')) & " " & integer'image(find_rightmost(ua, '1')) & " " & integer'image(find_leftmost(sb, '1')) & " " & integer'image(find_rightmost(nul, '1'));
    report "minmax " & img(maximum(ua, ub)) & " " & img(minimum(sa, sb)) & " " & img(maximum(ua, 5)) & " " & img(minimum(-3, sb));
    wait;
  end process;
end architecture;
