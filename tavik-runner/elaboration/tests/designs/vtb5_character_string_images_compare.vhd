-- A string utility package of a bench: character'image of control and Latin-1 characters, 'pos/'val,
-- lexicographic string comparison with "<" on different lengths, upper-casing by position arithmetic,
-- searching and slicing with 'reverse_range, and string'image-free printing through concatenation.
entity tb is
end entity;

architecture bench of tb is
  function upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;
  function find(s : string; c : character) return integer is
  begin
    for i in s'reverse_range loop
      if s(i) = c then
        return i;
      end if;
    end loop;
    return -1;
  end function;
begin
  process
    variable s : string(5 to 15) := "hello world";
  begin
    report "images " & character'image(nul) & " " & character'image(lf) & " " & character'image(del) & " " &
      character'image(character'val(160)) & " " & character'image(character'val(233)) & " " &
      character'image(' ') & " " & character'image(''') & " " & character'image(c128);
    report "pos " & integer'image(character'pos('A')) & " " & integer'image(character'pos(character'high)) &
      " val 65 " & character'val(65) & " succ z " & character'succ('z');
    report "compare " & boolean'image(string'("abc") < "abd") & " " & boolean'image(string'("ab") < "abc") & " " &
      boolean'image(string'("b") > "abc") & " " & boolean'image(string'("") < "a") & " " & boolean'image(string'("Z") < "a");
    report "upper " & upper(s) & " last o at " & integer'image(find(s, 'o')) & " of range " &
      integer'image(s'left) & " to " & integer'image(s'right) & " none " & integer'image(find(s, 'q'));
    report "slice " & s(find(s, ' ') + 1 to s'right) & "|" & s(s'left to find(s, ' ') - 1) & "|";
    report "minimum " & minimum(string'("pear"), "peach") & " maximum " & maximum(string'("pear"), "peach");
    wait;
  end process;
end architecture;
