-- A generic subprogram of the entity that a default binding chooses, whose `is <>` default no local
-- generic of its name gives, is refused as not yet supported.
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
begin
  u : printer generic map (init => 42);
end architecture;
