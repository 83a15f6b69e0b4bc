entity tb is end;
architecture a of tb is
  type iv is array (integer range <>) of integer;
  type nv is array (natural range <>) of natural;
  function desc(v : iv) return string is
  begin
    return integer'image(v'left) & "|" & integer'image(v'right) & "|" &
      boolean'image(v'ascending) & "|" & integer'image(v'length);
  end;
  procedure rot(v : inout iv) is
    variable t : integer;
  begin
    if v'length < 2 then return; end if;
    t := v(v'left);
    for i in v'range loop
      if i = v'right then v(i) := t; elsif v'ascending then v(i) := v(i + 1); else v(i) := v(i - 1); end if;
    end loop;
  end;
  function str(v : iv) return string is
    variable r : string(1 to 0);
  begin
    if v'length = 0 then return "."; end if;
    if v'ascending then return integer'image(v(v'left)) & " " & str(v(v'left + 1 to v'right)); end if;
    return integer'image(v(v'left)) & " " & str(v(v'left - 1 downto v'right));
  end;
begin
  process
    variable a : iv(-2 to 2) := (1, 2, 3, 4, 5);
    variable d : iv(10 downto 6) := (1, 2, 3, 4, 5);
    variable n : nv(3 to 5) := (7, 8, 9);
  begin
    report desc(a) & " " & desc(d) & " " & desc(a(0 to -1)) & " " & desc(d(3 downto 4)) & " " & desc(iv(n));
    rot(a); report str(a);
    rot(d); report str(d);
    rot(d(9 downto 7)); report str(d);
    rot(a(-1 to 0)); report str(a);
    rot(a(1 to 0)); report str(a);
    report desc(a(-1 to 1) & d(8 downto 7)) & " " & str(iv(n) & a(2));
    report desc((5 => 1, 6 => 2)) & " " & desc((1, 2, 3));
    wait;
  end process;
end;
