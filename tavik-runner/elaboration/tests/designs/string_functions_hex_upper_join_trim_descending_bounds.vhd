entity tb is end;
architecture a of tb is
  function to_hex(v : natural; w : positive) return string is
    constant digs : string(1 to 16) := "0123456789ABCDEF";
    variable r : string(1 to w);
    variable n : natural := v;
  begin
    for i in w downto 1 loop
      r(i) := digs(n mod 16 + 1);
      n := n / 16;
    end loop;
    return r;
  end;
  function upper(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'a' and s(i) <= 'z' then
        r(i) := character'val(character'pos(s(i)) - 32);
      elsif character'pos(s(i)) >= 224 and character'pos(s(i)) /= 247 and character'pos(s(i)) <= 254 then
        r(i) := character'val(character'pos(s(i)) - 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end;
  function join(n : natural; sep : string) return string is
    variable acc : string(1 to 200);
    variable len : natural := 0;
    variable img : string(1 to 11);
  begin
    for i in 1 to n loop
      if i > 1 then
        acc(len + 1 to len + sep'length) := sep;
        len := len + sep'length;
      end if;
      acc(len + 1 to len + integer'image(i * i)'length) := integer'image(i * i);
      len := len + integer'image(i * i)'length;
    end loop;
    return acc(1 to len);
  end;
  function trim(s : string) return string is
    variable lo : integer := s'left;
    variable hi : integer := s'right;
  begin
    while lo <= hi and s(lo) = ' ' loop lo := lo + 1; end loop;
    while hi >= lo and s(hi) = ' ' loop hi := hi - 1; end loop;
    return s(lo to hi);
  end;
  function down return string is
    variable d : string(10 downto 7) := "wxyz";
  begin
    return d;
  end;
  function grow(n : natural) return string is
    variable s : string(1 to 0);
  begin
    if n = 0 then return "."; end if;
    return grow(n - 1) & character'val(character'pos('a') + n - 1) & grow(n - 1)(1 to 1);
  end;
  constant d : string := down;
begin
  process
    variable t : string(1 to 3);
  begin
    report to_hex(48879, 4) & " " & to_hex(255, 2) & " " & to_hex(0, 3);
    report upper("hello, w" & character'val(233) & "rld");
    report join(6, ", ");
    report "[" & trim("   padded  ") & "][" & trim("    ") & "]";
    report integer'image(d'left) & integer'image(d'right) & " " & d & " " & d(9 downto 8) & " " & boolean'image(d'ascending);
    report grow(4);
    report "a" & LF & "b" & CR & LF & "c";
    t := d(10 downto 8);
    report t;
    report (1 to 3 => 'q') & (2 => 'r') & "s";
    report string'(1 to 0 => 'x') & "empty-ok";
    wait;
  end process;
end;
