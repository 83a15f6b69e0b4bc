-- Generic subprograms of the entity bound to a component whose `is <>` defaults the binding indication
-- chooses: the subprogram of that designator and profile visible where the binding indication stands, in
-- a configuration specification with or without a generic map and in a configuration declaration.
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

package formats is
  function to_str(x : integer) return string;
  function to_str(x : bit_vector) return string;
end package;
package body formats is
  function to_str(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
  function to_str(x : bit_vector) return string is
  begin
    return "bits " & to_string(x);
  end function;
end package body;

entity board is
end entity;
architecture a of board is
  component printer is
    generic (type t; init : t; function to_str(x : t) return string is <>);
  end component;
  component fixed is
  end component;
  function to_str(x : boolean) return string is
  begin
    return "flag " & boolean'image(x);
  end function;
  function to_str(x : character) return string is
  begin
    return "char " & x;
  end function;
  -- The entity's to_str defaults to the component's, which the instance gave to_str(boolean).
  for u1 : printer use entity work.printer generic map (t => t, init => init);
  -- The entity's to_str defaults to to_str(character), visible here.
  for u2 : fixed use entity work.printer generic map (t => character, init => 'k');
begin
  u1 : printer generic map (t => boolean, init => true);
  u2 : fixed;
end architecture;

-- No subprogram named to_str is visible in this architecture: the configuration's use clause makes them
-- visible where it binds the instances.
entity rack is
end entity;
architecture a of rack is
  component fixed is
  end component;
begin
  u3 : fixed;
  u4 : fixed;
end architecture;

use work.formats.all;
configuration rack_cfg of rack is
  for a
    for u3 : fixed use entity work.printer generic map (t => integer, init => 42);
    end for;
    for u4 : fixed use entity work.printer generic map (t => bit_vector(2 downto 0), init => "110");
    end for;
  end for;
end configuration;

entity tb is
end entity;
architecture a of tb is
begin
  b : entity work.board;
  r : configuration work.rack_cfg;
end architecture;
