-- An `is <>` default of an entity that a default binding chooses, where no subprogram of its name visible
-- at the instance fits the profile that the instance's generic type gives, is an error.
entity printer is
  generic (type t; init : t; function to_str(x : t) return string is <>);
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
    generic (type t; init : t);
  end component;
  function to_str(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
begin
  u : printer generic map (t => bit, init => '1');
end architecture;
