library ieee;
use ieee.std_logic_1164.all;
library verif;

package byte_sb_pkg is new verif.scoreboard_gpkg
  generic map (element_t => std_logic_vector(7 downto 0), equal => "=", to_str => to_hstring);
