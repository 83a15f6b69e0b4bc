library ieee;
use ieee.std_logic_1164.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity sub is
  port (lanes : in slv_array; v : in std_logic_vector);
end entity;
architecture rtl of sub is
  subtype lane_t is lanes'element;
  subtype v_t is v'subtype;
  subtype ve_t is lanes'subtype;
begin
  process
    variable e : lane_t;
  begin
    wait for 0 ns;
    report "e " & integer'image(e'length) & " " & integer'image(e'left);
    report "v_t " & integer'image(v_t'length) & " " & integer'image(v_t'left);
    report "lanes'element " & integer'image(lanes'element'length) & " " & integer'image(lanes'element'left);
    report "ve_t " & integer'image(ve_t'length) & " " & integer'image(ve_t'element'left);
    report "lane_t " & integer'image(lane_t'length) & " " & integer'image(lane_t'left);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal lanes : slv_array(1 to 4)(3 downto 0) := (others => x"0");
  signal v : std_logic_vector(5 to 7);
begin
  dut: entity work.sub port map (lanes => lanes, v => v);
end architecture;
