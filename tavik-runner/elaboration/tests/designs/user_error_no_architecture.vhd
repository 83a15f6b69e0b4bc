-- An instantiated entity that has no architecture in its library.
entity filter is
  port (d : in bit);
end entity filter;

entity tb is
end entity tb;

architecture sim of tb is
  signal d : bit;
begin
  u_filter : entity work.filter port map (d => d);
end architecture sim;
