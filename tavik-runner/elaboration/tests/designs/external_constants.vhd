entity leaf is
  generic (width : integer := 4);
end entity;

architecture a of leaf is
  constant depth : integer := width * 2;
begin
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  u1 : entity work.leaf generic map (width => 3);
  g : for i in 1 to 2 generate
    u : entity work.leaf generic map (width => 10 * i);
  end generate;
  b : block
    constant total : integer := <<constant .tb.u1.depth : integer>> + 1;
  begin
    process
      constant second : integer := <<constant .tb.g(2).u.depth : integer>>;
    begin
      report "total " & integer'image(total) & " second " & integer'image(second);
      report "first " & integer'image(<<constant ^.g(1).u.depth : integer>>);
      wait;
    end process;
  end block;
end architecture;
