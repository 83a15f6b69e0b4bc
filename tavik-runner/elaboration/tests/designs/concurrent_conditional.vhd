library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal a, b, c : std_logic := '0';
  signal s1, s2 : boolean := false;
  signal y, p : std_logic;
  signal v : std_logic_vector(3 downto 0);
  signal cnt : natural := 0;
  signal held : integer := 5;
  signal pulse : bit := '0';
  signal sum : unsigned(3 downto 0);
  signal x1, x2 : unsigned(3 downto 0) := "0001";
  procedure add(signal l, r : in unsigned; signal o : out unsigned) is
  begin
    o <= l + r;
  end procedure;
  procedure show(constant tag : string; signal q : in std_logic) is
  begin
    report tag & " sees " & std_logic'image(q);
  end procedure;
  procedure tick(signal t : out bit) is
  begin
    t <= '1', '0' after 1 ns;
  end procedure;
begin
  y <= a when s1 else b when s2 else c;
  v <= "0001" when cnt = 1 else "0010" when cnt = 2 else "1111" after 3 ns when cnt = 3 else "0000";
  held <= cnt * 2 when cnt > 2 else unaffected;
  p <= transport '1' after 1 ns, '0' after 2 ns when s1 else 'Z';
  adder : add(x1, x2, sum);
  show("monitor", y);
  postponed show("late", b);
  tick(pulse);
  assert cnt /= 2 report "cnt is two, y is " & std_logic'image(y) severity warning;
  postponed assert not s2 report "s2 set" severity note;
  process
  begin
    wait for 1 ns;
    report std_logic'image(y) & " " & to_string(v) & " " & integer'image(held) & " " & to_string(sum) & " " & bit'image(pulse);
    c <= '1'; cnt <= 1; x2 <= "0010"; wait for 1 ns;
    report std_logic'image(y) & " " & to_string(v) & " " & integer'image(held) & " " & to_string(sum);
    s2 <= true; b <= '1'; cnt <= 2; wait for 1 ns;
    report std_logic'image(y) & " " & to_string(v) & " " & integer'image(held);
    s1 <= true; a <= 'H'; cnt <= 3; wait for 1 ns;
    report std_logic'image(y) & " " & to_string(v) & " " & integer'image(held) & " " & std_logic'image(p);
    wait for 1500 ps;
    report std_logic'image(p) & " " & to_string(v);
    s1 <= false; cnt <= 4; wait for 2 ns;
    report std_logic'image(y) & " " & to_string(v) & " " & integer'image(held) & " " & std_logic'image(p);
    wait;
  end process;
end;
