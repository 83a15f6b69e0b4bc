library ieee;
use ieee.std_logic_1164.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity sub is
  port (lanes : in slv_array; v : in std_logic_vector; o : out std_logic_vector);
end entity;
architecture rtl of sub is
  subtype lane_t is lanes'element;
  subtype v_t is v'subtype;
  constant LW : natural := lane_t'length;
  constant VW : natural := v_t'length;
  constant VH : integer := v_t'high;
  signal bits : std_logic_vector(LW - 1 downto 0);
begin
  g: for i in lane_t'range generate
    bits(i - lane_t'low) <= lanes(lanes'left)(i);
  end generate;
  gv: for j in v_t'reverse_range generate
    o(j) <= v(j) xor bits(0);
  end generate;
  process begin
    wait for 1 ns;
    report "LW " & integer'image(LW) & " VW " & integer'image(VW) & " VH " & integer'image(VH) & " bits " & to_string(bits) & " o " & to_string(o);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal lanes : slv_array(1 to 2)(5 downto 2) := ("1001", "0000");
  signal v : std_logic_vector(5 to 7) := "011";
  signal o : std_logic_vector(5 to 7);
begin
  dut: entity work.sub port map (lanes => lanes, v => v, o => o);
end architecture;
