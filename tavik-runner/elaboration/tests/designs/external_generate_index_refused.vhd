-- An external pathname whose generate index is a call with two discrete meanings (an integer and an
-- enumeration value) and no literal is refused as not yet supported.
entity tb is
end entity;

architecture sim of tb is
  type lane_kind is (first, second, third);
  function lane(x : integer) return integer is
  begin
    return x;
  end function;
  function lane(x : integer) return lane_kind is
  begin
    return lane_kind'val(x);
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
