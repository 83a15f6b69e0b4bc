-- An external pathname whose generate index calls a function declared only by its body, overloaded on the
-- result type: the integer meaning is the discrete one, which selects the block.
entity tb is
end entity;

architecture sim of tb is
  function lane(x : integer) return real is
  begin
    return real(x) + 0.5;
  end function;
  function lane(x : integer) return integer is
  begin
    return x + 1;
  end function;
begin
  g : for i in 0 to 3 generate
    signal s : integer := 10 * i;
  begin
  end generate;

  process
    alias probe is <<signal .tb.g(lane(1)).s : integer>>;
  begin
    report "g(lane(1)).s = " & integer'image(probe);
    wait;
  end process;
end architecture;
