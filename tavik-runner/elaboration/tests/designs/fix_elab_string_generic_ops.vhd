-- A string generic: its length, slices, characters and a constant computed from it at elaboration.
entity namer is
  generic (name : string := "Alpha-Beta"; start : natural := 0);
end;

architecture rtl of namer is
  function upper(s : string) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end;
  function dash_at(s : string) return integer is
  begin
    for i in s'range loop
      if s(i) = '-' then
        return i;
      end if;
    end loop;
    return -1;
  end;
  constant loud : string := upper(name);
  constant dash : integer := dash_at(name);
begin
  process begin
    wait for start * 1 ns;
    report loud & " len " & integer'image(name'length) & " left " & integer'image(name'left) & " dash " &
           integer'image(dash);
    if dash > 0 then
      report "head " & name(name'left to dash - 1) & " tail " & name(dash + 1 to name'right);
    end if;
    wait;
  end process;
  g : for i in name'range generate
    v : if name(i) = 'a' or name(i) = 'A' generate
      p : process begin
        wait for (start + 50 + i) * 1 ns;
        report "a at " & integer'image(i);
        wait;
      end process;
    end generate;
  end generate;
end;

entity tb is end;

architecture a of tb is
  constant s : string(5 to 9) := "x-yaz";
begin
  u0 : entity work.namer;
  u1 : entity work.namer generic map (name => s, start => 100);
  u2 : entity work.namer generic map (name => "plain" & "text", start => 200);
end;
