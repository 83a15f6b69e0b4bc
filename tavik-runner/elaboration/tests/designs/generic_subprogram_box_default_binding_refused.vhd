-- A generic subprogram of the bound entity whose `is <>` default a binding indication without a generic
-- map leaves open, no local generic having its name, is refused as not yet supported.
entity printer is
  generic (init : integer; function to_str(x : integer) return string is <>);
end entity;
architecture a of printer is
begin
  process
  begin
    report "printer: " & to_str(init);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  component printer is
    generic (init : integer);
  end component;
  function to_str(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
  for u : printer use entity work.printer;
begin
  u : printer generic map (init => 42);
end architecture;
