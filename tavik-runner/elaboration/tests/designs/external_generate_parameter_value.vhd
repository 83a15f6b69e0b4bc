-- A generate parameter of an explicit range named with a subtype that does not hold its value.
entity tb is
end entity;

architecture a of tb is
begin
  g : for i in 1 to 3 generate
  end generate;

  process
  begin
    report "g(3).i=" & integer'image(<<constant .tb.g(3).i : integer range 0 to 2>>);
    wait;
  end process;
end architecture;
