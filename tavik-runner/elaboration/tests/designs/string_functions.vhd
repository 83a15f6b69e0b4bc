entity tb is
end entity;
architecture a of tb is
  function to_upper(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'a' and s(i) <= 'z' then
        r(i) := character'val(character'pos(s(i)) - 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end function;
  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end function;
  procedure append(r : inout string; p : inout natural; t : string) is
  begin
    r(p + 1 to p + t'length) := t;
    p := p + t'length;
  end procedure;
  function join(a : integer_vector) return string is
    variable r : string(1 to 200);
    variable p : natural := 0;
  begin
    for i in a'range loop
      if i /= a'left then
        r(p + 1) := ',';
        p := p + 1;
      end if;
      append(r, p, integer'image(a(i)));
    end loop;
    return r(1 to p);
  end function;
  function rev(s : string) return string is
    variable r : string(1 to s'length);
  begin
    for i in 1 to s'length loop
      r(i) := s(s'high - i + 1);
    end loop;
    return r;
  end function;
begin
  process
    variable x : integer;
    constant hello : string := "Hello, World 42";
  begin
    report to_upper(hello);
    report "[" & repeat("ab", 3) & "]" & "[" & repeat("x", 0) & "]";
    report join((3, -14, 159, 0));
    report rev("abcdef") & rev(hello(8 to 12));
    x := integer'value("  -123 ");
    report "x+1=" & integer'image(x + 1);
    x := integer'value("16#FF#");
    report "x=" & integer'image(x);
    report "cmp " & boolean'image(string'("abc") < "abd") & " " & boolean'image(string'("abc") < "ab") & " " & boolean'image(string'("Z") > "a") & " " & boolean'image(hello = "Hello, World 42");
    report "a" & 'b' & "cd" & character'val(69) & integer'image(6) & "g" & "h" & hello(1 to 1) & to_upper("ij") & "";
    report "len=" & integer'image(hello'length) & " " & to_upper(hello & hello);
    report "real=" & real'image(real'value("3.25")) & " time=" & time'image(time'value("15 ns"));
    report "bool=" & boolean'image(boolean'value("TRUE")) & " char=" & character'image(character'value("'x'"));
    wait;
  end process;
end architecture;
