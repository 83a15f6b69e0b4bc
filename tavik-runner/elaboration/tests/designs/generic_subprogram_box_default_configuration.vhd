-- A component configuration's binding indication without a generic map gives an `is <>` default the
-- subprogram visible in the configured architecture, not the one of the instantiating design.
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

entity wrap is
end entity;
architecture a of wrap is
  component printer is
    generic (type t; init : t);
  end component;
  function to_str(x : integer) return string is
  begin
    return "wrap int " & integer'image(x);
  end function;
begin
  u : printer generic map (t => integer, init => 7);
end architecture;

configuration wrap_cfg of wrap is
  for a
    for u : printer
      use entity work.printer;
    end for;
  end for;
end configuration;

entity tb is
end entity;
architecture a of tb is
  function to_str(x : integer) return string is
  begin
    return "tb int " & integer'image(x);
  end function;
begin
  w : configuration work.wrap_cfg;
end architecture;
