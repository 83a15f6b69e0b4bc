entity tb is
end entity tb;

architecture sim of tb is
  function ratio(a, b : integer) return integer is
  begin
    return a / b;
  end function ratio;
  constant lanes : integer := 0;
  signal per_lane : integer := ratio(64, lanes);
begin
  process
  begin
    report "per lane " & integer'image(per_lane);
    wait;
  end process;
end architecture sim;
