-- An `is <>` default that a binding indication without a generic map leaves open, where no visible
-- subprogram of its name fits the profile that the instance's generic type gives, is an error.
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
  for all : printer use entity work.printer;
begin
  u : printer generic map (t => bit, init => '1');
end architecture;
