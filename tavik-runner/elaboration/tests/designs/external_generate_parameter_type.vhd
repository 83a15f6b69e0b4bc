-- A generate parameter named with a subtype of another base type.
entity tb is
end entity;

architecture a of tb is
begin
  g : for i in 1 to 3 generate
  end generate;

  process
  begin
    report "g(2).i=" & bit'image(<<constant .tb.g(2).i : bit>>);
    wait;
  end process;
end architecture;
