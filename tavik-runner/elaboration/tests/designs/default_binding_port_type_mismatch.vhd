-- A component bound by default to the entity of its name whose port of that name has another type: the
-- binding is an error, not a reading of the entity's bit as an integer.
entity flag is
  port (o : out bit);
end entity;
architecture a of flag is
begin
  o <= '1';
end architecture;

entity tb is
end entity;
architecture rtl of tb is
  component flag is
    port (o : out integer);
  end component;
  signal s : integer;
begin
  u : flag port map (o => s);
  process
  begin
    wait for 1 ns;
    report "s=" & integer'image(s);
    wait;
  end process;
end architecture;
