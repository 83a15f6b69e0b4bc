-- The entity that a component binds to by default has an in port without a default that the component
-- does not have: the port would be left without a value, which is an error.
entity incr is
  port (o : out integer; need : in integer);
end entity;
architecture a of incr is
begin
  o <= need + 1;
end architecture;

entity tb is
end entity;
architecture rtl of tb is
  component incr is
    port (o : out integer);
  end component;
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
