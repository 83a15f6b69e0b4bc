library ieee;
use ieee.std_logic_1164.all;
package types_pkg is
  subtype word_t is std_ulogic_vector(7 downto 0);
  type word_array is array (natural range <>) of word_t;
  constant ZERO_WORD : word_t := (others => '0');
end package types_pkg;
