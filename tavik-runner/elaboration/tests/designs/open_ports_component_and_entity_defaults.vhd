-- Ports left open or unassociated: a component's defaults apply through the component, the entity's when
-- the entity is instantiated directly; an open out port reads its default.
library ieee; use ieee.std_logic_1164.all;
entity e is port (a : in integer := 1; v : in std_logic_vector(1 downto 0) := "01"; o : out integer := 10); end;
architecture a of e is begin
  process begin report "e: a=" & integer'image(a) & " v=" & to_string(v) & " o=" & integer'image(o); o <= a + 100; wait; end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is
  component e is port (a : in integer := 2; v : in std_logic_vector(1 downto 0) := "10"; o : out integer := 20); end component;
  signal r1, r2 : integer;
begin
  u1 : e port map (a => open, o => r1);
  u2 : e port map (o => r2);
  u3 : entity work.e port map (o => open);
  process begin report "tb t0 r1=" & integer'image(r1) & " r2=" & integer'image(r2);
    wait for 1 ns; report "tb r1=" & integer'image(r1) & " r2=" & integer'image(r2); wait; end process;
end;
