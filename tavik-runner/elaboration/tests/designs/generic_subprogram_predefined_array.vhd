-- Predefined operations of array types as the actuals of an entity's generic subprograms: TO_STRING,
-- TO_HSTRING, "=", "not", "&", "<" and MINIMUM, called by position and by the generic's parameter names.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity show is
  generic (
    type t;
    v0 : t;
    v1 : t;
    function to_str(x : t) return string;
    function eq(l, r : t) return boolean;
    function inv(x : t) return t;
    function join(l, r : t) return bit_vector;
    function lt(l, r : t) return boolean;
    function small(l, r : t) return t);
end entity;

architecture a of show is
begin
  process
    variable x : t := v0;
  begin
    report to_str(v0) & " " & to_str(v1);
    report "eq " & boolean'image(eq(v0, v1)) & " " & boolean'image(eq(l => v0, r => v0));
    x := inv(x);
    report "inv " & to_str(x) & " " & to_str(inv(x => v1));
    report "join " & to_string(join(v0, v1));
    report "lt " & boolean'image(lt(v0, v1)) & " " & boolean'image(lt(r => v0, l => v1));
    report "small " & to_str(small(v0, v1));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity slv_show is
  generic (function to_str(x : std_logic_vector) return string;
           function hex(x : std_logic_vector) return string);
end entity;

architecture a of slv_show is
begin
  process
  begin
    report to_str("01XZ") & " " & hex(x"A5");
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity child is
  generic (type t; function image(x : t) return string; init : t);
end entity;

architecture a of child is
begin
  process
  begin
    report "value " & image(init);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
begin
  u : entity work.show
    generic map (t => bit_vector(3 downto 0), v0 => "0011", v1 => "0101", to_str => to_string, eq => "=",
                 inv => "not", join => "&", lt => "<", small => minimum);
  w : entity work.slv_show generic map (to_str => to_string, hex => to_hstring);
  c : entity work.child generic map (t => bit_vector(2 downto 0), image => to_string, init => "011");
end architecture;
