-- External pathnames whose generate index is a composite value, a string literal here, name no block of
-- the generate statement; an error at that name. The index converted to the parameter's type before it
-- binds.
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
    alias good is <<signal .tb.g(integer(lane)).s : integer>>;
  begin
    report "g(integer(lane)).s = " & integer'image(good);
    report "g(""10"").s = " & integer'image(<<signal .tb.g("10").s : integer>>);
    wait;
  end process;
end architecture;
