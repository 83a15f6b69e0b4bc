-- 'SUBTYPE of a constant whose declared subtype is unconstrained, as a generic type's actual, is refused
-- as not yet supported: its bounds come from its value.
library ieee;
use ieee.std_logic_1164.all;
entity holder is
  generic (type t; init : t; function image(x : t) return string);
end entity;
architecture a of holder is
begin
  process
  begin
    report "holder: " & image(init);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  constant c : std_logic_vector := "0101";
  function img(x : std_logic_vector) return string is
  begin
    return to_string(x);
  end function;
begin
  u : entity work.holder generic map (t => c'subtype, init => "0110", image => img);
end architecture;
