-- A configuration specification whose port map leaves out an in port of the entity with a default and an
-- out port: the in port takes its default; the configuration declaration's binding gives it an actual.
entity incr is
  port (o : out integer; spare : out integer; step : in integer := 10; base : in integer);
end entity;
architecture a of incr is
begin
  o <= base + step;
  spare <= 0;
end architecture;

entity top is
end entity;
architecture rtl of top is
  component incr is
    port (o : out integer; base : in integer);
  end component;
  for u1 : incr use entity work.incr(a) port map (o => o, base => base);
  signal s1, s2 : integer;
begin
  u1 : incr port map (o => s1, base => 5);
  u2 : incr port map (o => s2, base => 7);
  process
  begin
    wait for 1 ns;
    report "s1=" & integer'image(s1) & " s2=" & integer'image(s2);
    wait;
  end process;
end architecture;

configuration tb of top is
  for rtl
    for u2 : incr
      use entity work.incr(a) port map (base => base, o => o, step => 100);
    end for;
  end for;
end configuration;
