-- An element of an array signal whose element subtype is wider than the port it is associated with.
entity pixel_sink is
  port (pixel : in integer range 0 to 255;
        alpha : in integer range 0 to 255);
end entity pixel_sink;

architecture rtl of pixel_sink is
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  type channel_array is array (0 to 3) of integer range 0 to 1023;
  signal channels : channel_array;
  signal opacity : integer range 0 to 255;
begin
  u_sink : entity work.pixel_sink port map (pixel => channels(2), alpha => opacity);
end architecture sim;
