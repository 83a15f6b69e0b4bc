library ieee;
use ieee.std_logic_1164.all;
library util;
package byte_queue is new util.queue_gen generic map (elem_t => std_logic_vector(7 downto 0), DEPTH => 4, image => to_hstring);
library util;
package int_queue is new util.queue_gen generic map (elem_t => integer, DEPTH => 8, image => integer'image);
