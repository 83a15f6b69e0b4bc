-- A generate parameter named by an alias declared before the generate, and by relative pathnames from
-- instances inside it.
entity leaf is
  generic (k : integer);
end entity;
architecture a of leaf is
begin
  process
  begin
    report "leaf k=" & integer'image(k) & " own=" & integer'image(<<constant ^.^.g(1).i : integer>>);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  alias p2 is <<constant .tb.g(2).i : integer>>;
begin
  g : for i in 1 to 2 generate
    u : entity work.leaf generic map (k => i);
  end generate;
  process
  begin
    report "p2=" & integer'image(p2);
    wait;
  end process;
end architecture;
