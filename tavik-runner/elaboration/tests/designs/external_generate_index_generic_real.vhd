-- An external pathname whose generate index is a generic constant of a generic type whose actual is real:
-- no discrete value, so it names no block; an error at the name in that instance.
entity peek is
  generic (type index_type; constant lane : index_type);
end entity;

architecture a of peek is
begin
  process
    alias probe is <<signal ^.g(lane).s : integer>>;
  begin
    report "probe = " & integer'image(probe);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  g : for i in 0 to 3 generate
    signal s : integer := 10 * i;
  begin
  end generate;
  u : entity work.peek generic map (index_type => integer, lane => 2);
  w : entity work.peek generic map (index_type => real, lane => 2.0);
end architecture;
