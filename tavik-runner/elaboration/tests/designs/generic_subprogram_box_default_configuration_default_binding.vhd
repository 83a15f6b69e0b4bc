-- A component configuration without a binding indication binds its instances by default: an `is <>` default
-- of the entity's generic subprogram takes the subprogram visible where each instance stands.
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

entity mid is
end entity;
architecture a of mid is
  component printer is
    generic (type t; init : t);
  end component;
  function to_str(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
begin
  g : for i in 1 to 2 generate
    u : printer generic map (t => integer, init => i);
  end generate;
end architecture;

configuration mid_cfg of mid is
  for a
    for g
      for u : printer
      end for;
    end for;
  end for;
end configuration;

entity tb is
end entity;
architecture a of tb is
begin
  m : configuration work.mid_cfg;
end architecture;
