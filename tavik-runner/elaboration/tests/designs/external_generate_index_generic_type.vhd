-- An external pathname whose generate index is a generic constant of a generic type: each instance names
-- the block of its own actual value.
entity peek is
  generic (type index_type; constant lane : index_type; constant title : string);
end entity;

architecture a of peek is
begin
  process
    alias probe is <<signal ^.g(lane).s : integer>>;
  begin
    report title & ": " & integer'image(probe);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  subtype lane_index is natural range 0 to 3;
begin
  g : for i in lane_index generate
    signal s : integer := 10 * i;
  begin
  end generate;
  u : entity work.peek generic map (index_type => integer, lane => 2, title => "integer lane 2");
  w : entity work.peek generic map (index_type => lane_index, lane => 3, title => "lane_index lane 3");
end architecture;
