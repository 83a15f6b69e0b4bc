library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec is record a : std_logic_vector(1 downto 0); b : integer; c : boolean; end record;
  signal sa : std_logic_vector(1 downto 0) := "00";
  signal sb : integer := 0;
  signal sc : boolean := false;
  signal arr : std_logic_vector(0 to 3) := "0000";
  signal s1, s2 : std_logic := '0';
  procedure drv(signal r : out rec; n : integer) is
  begin r.a <= "11"; r.b <= n; r.c <= true; end;
  procedure mon(signal r : in rec) is
  begin
    wait on r;
    report "mon " & to_string(r.a) & " " & integer'image(r.b) & " " & boolean'image(r.c)
      & " ev " & boolean'image(r.b'event) & boolean'image(r'event);
  end;
  procedure swap(signal x : inout rec) is
  begin x.a <= x.a(0) & x.a(1); x.b <= -x.b; x.c <= not x.c; end;
  procedure dv(signal v : out std_logic_vector) is
  begin v <= (v'range => '1'); end;
begin
  process begin
    drv(r.a => sa, r.b => sb, r.c => sc, n => 9);
    wait for 1 ns;
    report to_string(sa) & " " & integer'image(sb) & " " & boolean'image(sc);
    sa <= "01"; wait for 1 ns;
    swap(x.a => sa, x.b => sb, x.c => sc);
    wait for 1 ns;
    report to_string(sa) & " " & integer'image(sb) & " " & boolean'image(sc);
    dv(v(0) => s1, v(1) => s2);
    dv(arr(1 to 2));
    wait for 1 ns;
    report std_logic'image(s1) & std_logic'image(s2) & " " & to_string(arr);
    wait;
  end process;
  process begin
    mon(r.a => sa, r.b => sb, r.c => sc);
    mon(r.a => sa, r.b => sb, r.c => sc);
    wait;
  end process;
end;
