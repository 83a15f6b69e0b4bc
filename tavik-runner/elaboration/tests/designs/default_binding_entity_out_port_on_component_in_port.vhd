-- The entity that a component binds to by default has an out port where the component has an in port of
-- that name: the entity would drive the component's in port, which is an error.
entity src is
  port (x : out integer; o : out integer);
end entity;
architecture a of src is
begin
  x <= 5;
  o <= 1;
end architecture;

entity tb is
end entity;
architecture rtl of tb is
  component src is
    port (x : in integer; o : out integer);
  end component;
  signal s, t : integer := 0;
begin
  u : src port map (x => t, o => s);
  process
  begin
    wait for 1 ns;
    report "s=" & integer'image(s) & " t=" & integer'image(t);
    wait;
  end process;
end architecture;
