-- Components whose names are those of a package and of a configuration in the work library: neither is an
-- entity, so both instances stay unbound (a warning each) and their out ports drive their defaults.
package helper is
  constant K : integer := 3;
end package;

entity real_e is
  port (o : out integer := 9);
end entity;
architecture a of real_e is
begin
  o <= 1;
end architecture;

configuration cfgname of real_e is
  for a
  end for;
end configuration;

entity tb is
end entity;
architecture rtl of tb is
  component helper is
    port (o : out integer := 11);
  end component;
  component cfgname is
    port (o : out integer := 12);
  end component;
  signal s1, s2 : integer := 0;
begin
  u1 : helper port map (s1);
  u2 : cfgname port map (s2);
  process
  begin
    wait for 1 ns;
    report "s1=" & integer'image(s1) & " s2=" & integer'image(s2);
    wait;
  end process;
end architecture;
