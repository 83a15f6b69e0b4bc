-- A component port narrower than both the signal it is associated with and the entity port bound to it.
entity level_meter is
  port (level : in integer);
end entity level_meter;

architecture rtl of level_meter is
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  component level_meter is
    port (level : in natural);
  end component level_meter;
  signal reading : integer := 4;
begin
  u_meter : level_meter port map (level => reading);
end architecture sim;
