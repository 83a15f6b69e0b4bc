-- An external pathname whose generate index has several meanings, none of them discrete (a real and a
-- time): it names no block of the generate statement; an error at the name.
entity tb is
end entity;

architecture sim of tb is
  function lane(x : integer) return real is
  begin
    return real(x);
  end function;
  function lane(x : integer) return time is
  begin
    return x * 1 ns;
  end function;
begin
  g : for i in 0 to 3 generate
    signal s : integer := 10 * i;
  begin
  end generate;

  process
    alias probe is <<signal .tb.g(lane(2)).s : integer>>;
  begin
    report "g(lane(2)).s = " & integer'image(probe);
    wait;
  end process;
end architecture;
