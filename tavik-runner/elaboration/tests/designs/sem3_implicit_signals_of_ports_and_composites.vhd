-- Composite implicit signals as port actuals, implicit signals of out ports read inside their entity,
-- postponed concurrent assertions over 'STABLE, and slices' 'DELAYED.
library ieee; use ieee.std_logic_1164.all;
entity chk is
  port (v : in std_logic_vector(3 downto 0); st : in boolean; o : out std_logic_vector(1 downto 0));
end;
architecture rtl of chk is
begin
  o <= v(1 downto 0) after 1 ns;
  mon : process (v, st) begin
    report "chk v=" & to_string(v) & " st=" & boolean'image(st);
  end process;
  ob : process (o'delayed(500 ps), o'transaction) begin
    report "chk o=" & to_string(o) & " o'delayed=" & to_string(o'delayed(500 ps)) & " o'stable(1 ns)=" & boolean'image(o'stable(1 ns));
  end process;
  postponed assert o'stable(2 ns) or now < 1 ns report "o changed within 2 ns at " & time'image(now) severity warning;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic_vector(3 downto 0) := "0000";
  signal oo : std_logic_vector(1 downto 0);
  type pair is record a : integer; b : std_logic; end record;
  signal r : pair := (0, '0');
begin
  u : entity work.chk port map (v => s'delayed(2 ns), st => s'stable(1 ns), o => oo);
  sl : process (s(2 downto 1)'delayed(1 ns)) begin
    report "slice delayed=" & to_string(s(2 downto 1)'delayed(1 ns));
  end process;
  rd : process (r'delayed(1 ns)) begin
    report "r'delayed a=" & integer'image(r'delayed(1 ns).a) & " b=" & std_logic'image(r'delayed(1 ns).b);
  end process;
  process begin
    s <= "0011"; r.a <= 1; wait for 3 ns;
    s(2) <= '1'; r.b <= '1'; wait for 500 ps;
    s(0) <= '0'; wait for 4 ns;
    s <= "1111"; r <= (7, 'Z'); wait for 6 ns;
    report "end oo=" & to_string(oo);
    wait;
  end process;
end;
