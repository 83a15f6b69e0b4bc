library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type iv is array (natural range <>) of integer;
  type msg is record tag : string; data : iv; end record;
  type mv is array (natural range <>) of std_logic_vector;
  procedure fill(v : out iv) is
  begin for i in v'range loop v(i) := i * 3; end loop; end;
  procedure fills(s : out string; c : character) is
  begin for i in s'range loop s(i) := c; end loop; s(s'left) := '<'; s(s'right) := '>'; end;
  procedure take(m : in msg; n : out integer; t : out string) is
  begin n := m.data'length; t := m.tag(m.tag'left to m.tag'left + t'length - 1); end;
  procedure modm(m : inout msg) is
  begin m.data(m.data'right) := -1; m.tag(m.tag'left) := 'X'; end;
  procedure get(x : out integer) is begin x := 1; end;
  procedure get(x : out string) is begin for i in x'range loop x(i) := 'g'; end loop; end;
  procedure get(x : out iv) is begin x := (x'range => 9); end;
  procedure get(x : out boolean) is begin x := true; end;
  function rev(v : iv) return iv is
  begin
    if v'length <= 1 then return v; end if;
    return rev(v(v'left + 1 to v'right)) & v(v'left);
  end;
  function bits(n : natural) return std_logic_vector is
  begin
    if n = 0 then return ""; end if;
    return bits(n / 2) & std_logic'val(2 + n mod 2);
  end;
  function mk(n : natural) return iv is
    variable r : iv(1 to n);
  begin for i in r'range loop r(i) := i; end loop; return r; end;
  procedure rows(m : inout mv) is
  begin for i in m'range loop m(i) := not m(i); m(i)(m(i)'left) := '1'; end loop; end;
  function str(v : iv) return string is
    variable l : string(1 to 0);
  begin
    if v'length = 0 then return "()"; end if;
    return integer'image(v(v'left)) & "," & str(v(v'left + 1 to v'right));
  end;
begin
  process
    variable a : iv(2 to 5);
    variable s : string(1 to 6);
    variable m : msg(tag(1 to 3), data(0 to 4)) := ("abc", (others => 0));
    variable n : integer;
    variable t2 : string(1 to 2);
    variable b : boolean;
    variable mm : mv(0 to 1)(3 downto 0) := ("0011", "0101");
    variable e : iv(0 to -1);
  begin
    fill(a); report str(a);
    fill(a(3 to 4)); report str(a);
    fill(e); report str(e);
    fills(s, '.'); report s;
    fills(s(2 to 4), '-'); report s;
    take(m, n, t2); report integer'image(n) & t2;
    take(("hello", (1, 2)), n, t2); report integer'image(n) & t2;
    modm(m); report m.tag & " " & str(m.data);
    get(n); get(s); get(a); get(b); report integer'image(n) & s & str(a) & boolean'image(b);
    get(x => s(1 to 2)); report s;
    report str(rev((1, 2, 3, 4, 5))) & " " & str(rev(mk(3))) & " " & str(rev(e));
    report to_string(bits(6)) & " " & to_string(bits(13)) & " " & str(mk(0));
    rows(mm); report to_string(mm(0)) & " " & to_string(mm(1));
    wait;
  end process;
end;
