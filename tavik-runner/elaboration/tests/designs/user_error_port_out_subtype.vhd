-- An integer output port driving a signal of a narrower range.
entity delta_source is
  port (delta : out integer range -8 to 7);
end entity delta_source;

architecture rtl of delta_source is
begin
  delta <= -3;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal magnitude : integer range 0 to 7;
begin
  u_source : entity work.delta_source port map (delta => magnitude);
end architecture sim;
