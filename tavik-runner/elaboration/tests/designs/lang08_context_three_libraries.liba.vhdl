library ieee;
use ieee.std_logic_1164.all;
package base_pkg is
  constant WIDTH : positive := 8;
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  function parity(w : std_logic_vector) return std_logic;
end package;
package body base_pkg is
  function parity(w : std_logic_vector) return std_logic is
  begin
    return xor w;
  end function;
end package body;

context base_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library liba;
  use liba.base_pkg.all;
end context;
