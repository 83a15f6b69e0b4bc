library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  function img(x : unsigned) return string is
  begin
    if x'ascending then
      return to_string(x) & "(" & integer'image(x'left) & " to " & integer'image(x'right) & ")";
    end if;
    return to_string(x) & "(" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
begin
  process
    variable ua : unsigned(1 to 8) := "10110010";
    variable ud : unsigned(12 downto 7) := "110101";
    variable sa : signed(3 to 7) := "10011";
    variable sd : signed(20 downto 17) := "0110";
    variable sl : std_logic_vector(5 to 9) := "1X0Z1";
    variable r8 : unsigned(7 downto 0);
  begin
    report "ua " & img(ua) & " ud " & img(ud) & " slice " & img(ua(2 to 5)) & " " & img(ud(10 downto 8));
    report "add " & img(ua + ud) & " " & img(ud + ua) & " " & img(ua + 1) & " " & img(ua(3 to 6) + ud(9 downto 7));
    report "mul " & img(ua * ud) & " " & img(ud * 3);
    report "div " & img(ua / ud) & " " & img(ua mod ud) & " " & img(ud rem ua(1 to 3));
    report "shift " & img(shift_left(ua, 2)) & " " & img(shift_right(ud, 1)) & " " & img(rotate_left(ua, 3)) & " " & img(ua sll 2) & " " & img(ud ror 1);
    report "resize " & img(resize(ua, 4)) & " " & img(resize(ud, 10)) & " " & to_string(resize(sa, 8)) & " " & to_string(resize(sd, 2));
    report "signed " & to_string(sa + sd) & " " & to_string(sa * sd) & " " & to_string(sa / sd) & " " & to_string(-sa) & " " & to_string(abs sa)
      & " " & integer'image(to_integer(sa)) & " " & integer'image(to_integer(sd)) & " " & integer'image(to_integer(ua(1 to 4)));
    report "cmp " & boolean'image(ua > ud) & boolean'image(sa < sd) & boolean'image(ua(5 to 8) = ud(10 downto 7)) & to_string(ua ?= ud);
    report "find " & integer'image(find_leftmost(ua, '1')) & " " & integer'image(find_rightmost(ua, '1')) & " "
      & integer'image(find_leftmost(ud, '0')) & " " & integer'image(find_rightmost(sd, '1')) & " " & integer'image(find_leftmost(sa, 'X'));
    report "logic " & to_string(sl and "11111") & " " & to_string(not sl) & " " & to_string(sl xor sl) & " " & to_string(and sl) & " " & to_hstring(sl)
      & " " & to_string(to_x01(sl)) & " " & to_string(sl sll 1) & " " & to_string(sl ror 2);
    report "to01 " & img(to_01(unsigned(sl))) & " " & boolean'image(std_match(ua, "1-11--1-"));
    r8 := ua; report "assign " & img(r8);
    r8 := ua + ud(12 downto 12); report "assign2 " & img(r8) & " " & img(maximum(ua, ud)) & " " & img(minimum(ud, ua(1 to 3)));
    wait;
  end process;
end;
