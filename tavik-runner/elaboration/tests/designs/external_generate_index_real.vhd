-- An external pathname whose generate index is a real constant: no discrete value, so it names no block of
-- the integer generate statement; an error at the name.
entity tb is
end entity;

architecture sim of tb is
  constant lane : real := 2.0;
begin
  g : for i in 0 to 3 generate
    signal s : integer := 10 * i;
  begin
  end generate;

  process
    alias probe is <<signal .tb.g(lane).s : integer>>;
  begin
    report "g(lane).s = " & integer'image(probe);
    wait;
  end process;
end architecture;
