-- Generic types of an entity given 'SUBTYPE of a signal, a subtype declared in the architecture, a
-- constrained subtype indication and 'ELEMENT of an array type and of an array signal.
library ieee;
use ieee.std_logic_1164.all;

entity holder is
  generic (type t; init : t; function image(x : t) return string);
end entity;
architecture a of holder is
  signal v : t := init;
begin
  process
    variable w : t := init;
  begin
    report "holder: " & image(v) & " " & image(w);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  subtype byte is std_logic_vector(7 downto 0);
  signal s : std_logic_vector(3 downto 0) := "1010";
  type arr is array (0 to 1) of std_logic_vector(1 downto 0);
  signal a2 : arr := ("01", "10");
  function img(x : std_logic_vector) return string is
  begin
    return to_string(x) & "/" & integer'image(x'length);
  end function;
begin
  u1 : entity work.holder generic map (t => s'subtype, init => "0110", image => img);
  u2 : entity work.holder generic map (t => byte, init => x"A5", image => img);
  u3 : entity work.holder generic map (t => std_logic_vector(2 downto 0), init => "101", image => img);
  u4 : entity work.holder generic map (t => arr'element, init => "11", image => img);
  u5 : entity work.holder generic map (t => a2'element, init => "00", image => img);
end architecture;
