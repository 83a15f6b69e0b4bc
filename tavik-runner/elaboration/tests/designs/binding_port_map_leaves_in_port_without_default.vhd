-- A configuration specification whose port map leaves out an in port of the entity that has no default is
-- an error; an in port with a default, and an out port, may be left out.
entity incr is
  port (o : out integer; spare : out integer; step : in integer := 10; need : in integer);
end entity;
architecture a of incr is
begin
  o <= need + step;
  spare <= 0;
end architecture;

entity tb is
end entity;
architecture rtl of tb is
  component incr is
    port (o : out integer);
  end component;
  for u : incr use entity work.incr(a) port map (o => o);
  signal s : integer;
begin
  u : incr port map (o => s);
  process
  begin
    wait for 1 ns;
    report "s=" & integer'image(s);
    wait;
  end process;
end architecture;
