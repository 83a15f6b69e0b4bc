-- A component configuration for all instances binds an instance that a specification bound to another
-- architecture: the instance is bound twice.
entity e is generic (V : integer := 0); port (o : out integer); end entity;
architecture a of e is begin o <= V; end architecture;
architecture b of e is begin o <= V + 100; end architecture;
entity top is end entity;
architecture rtl of top is
  component c is generic (V : integer := 0); port (o : out integer); end component;
  for u1 : c use entity work.e(a);
  signal o1, o2 : integer;
begin
  u1 : c generic map (1) port map (o1);
  u2 : c generic map (2) port map (o2);
  process begin wait for 1 ns; report "o1=" & integer'image(o1) & " o2=" & integer'image(o2); wait; end process;
end architecture;
configuration tb of top is
  for rtl
    for all : c use entity work.e(b); end for;
  end for;
end configuration;
