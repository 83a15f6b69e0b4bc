library ieee;
use ieee.std_logic_1164.all;
entity adder is
  generic (W : positive := 4);
  port (a, b : in integer; y : out integer);
end entity;
architecture plain of adder is
begin
  y <= a + b;
end architecture;
architecture saturating of adder is
begin
  y <= minimum(a + b, 2 ** W - 1);
end architecture;
architecture traced of adder is
begin
  process (a, b)
  begin
    y <= a + b + 1000;
    report "traced add " & integer'image(a) & "+" & integer'image(b);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  component adder is
    generic (W : positive := 4);
    port (a, b : in integer; y : out integer);
  end component;
  signal x1, x2, x3, x4 : integer := 0;
  signal a, b : integer := 0;
  signal en : boolean := false;
  signal g_out : integer := -1;
  signal bus_s : integer := 0;
  for u1 : adder use entity work.adder(plain);
  for u2 : adder use entity work.adder(saturating) generic map (W => 3);
  for others : adder use entity work.adder(traced);
  procedure watch(signal s : in integer; constant name : in string) is
  begin
    report name & " changed to " & integer'image(s);
  end procedure;
begin
  u1 : adder port map (a, b, x1);
  u2 : adder port map (a => a, b => b, y => x2);
  u3 : adder generic map (W => 8) port map (a, b, x3);
  u4 : component adder port map (a, 1, x4);
  watch(x2, "x2");
  assert x1 < 20 report "x1 too large: " & integer'image(x1) severity warning;
  gb : block (en) is
  begin
    g_out <= guarded a * 10;
  end block;
  process
  begin
    a <= 3; b <= 4;
    wait for 1 ns;
    report "x " & integer'image(x1) & " " & integer'image(x2) & " " & integer'image(x3) & " " & integer'image(x4) & " g " & integer'image(g_out);
    en <= true;
    a <= 12; b <= 9;
    wait for 1 ns;
    report "x " & integer'image(x1) & " " & integer'image(x2) & " " & integer'image(x3) & " " & integer'image(x4) & " g " & integer'image(g_out);
    en <= false;
    a <= 1;
    wait for 1 ns;
    report "g held " & integer'image(g_out);
    wait;
  end process;
end architecture;
