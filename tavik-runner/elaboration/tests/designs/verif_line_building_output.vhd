use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  procedure append(variable l : inout line; s : string) is
    variable old : line := l;
  begin
    if old = null then
      l := new string'(s);
    else
      l := new string'(old.all & s);
      deallocate(old);
    end if;
  end procedure;

  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end function;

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
begin
  process
    variable a, b : line;
    variable words : line;
    variable count : natural := 0;
  begin
    append(a, "alpha");
    append(a, ",beta");
    append(a, ",gamma");
    write(b, string'("a="));
    write(b, a.all);
    write(b, string'(" len="));
    write(b, a'length);
    writeline(output, b);
    assert b /= null and b'length = 0 report "writeline must leave an empty line" severity error;

    -- split on commas
    for i in a'range loop
      if a(i) = ',' then
        count := count + 1;
      end if;
    end loop;
    write(b, string'("fields="));
    write(b, count + 1);
    write(b, string'(" first char="));
    write(b, a(a'low));
    write(b, string'(" last char="));
    write(b, a(a'high));
    writeline(output, b);

    -- a slice of a line and range attributes
    write(b, a(7 to 10));
    write(b, string'(" low="));
    write(b, a'low);
    write(b, string'(" high="));
    write(b, a'high);
    write(b, string'(" ascending="));
    write(b, a'ascending);
    writeline(output, b);

    write(b, upper(a.all), right, 20);
    write(b, '|');
    writeline(output, b);
    write(b, repeat("-=", 6), left, 15);
    write(b, '|');
    writeline(output, b);

    deallocate(a);
    assert a = null report "deallocate must clear the pointer" severity error;
    append(a, "");
    write(b, string'("empty length "));
    write(b, a'length);
    writeline(output, b);

    words := new string'("  lead and trail  ");
    write(b, '[' & words.all & ']');
    write(b, string'(" "));
    write(b, words'length);
    writeline(output, b);
    -- an empty line is written as an empty text line
    writeline(output, b);
    write(b, integer'image(-17) & " " & character'image('q') & " " & string'("x""y"));
    writeline(output, b);
    deallocate(words);
    deallocate(b);
    report "done";
    wait;
  end process;
end architecture;
