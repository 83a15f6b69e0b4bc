library ieee;
use ieee.std_logic_1164.all;
library axi;
use axi.axil_pkg.all;

package soc_pkg is
  constant SOC_MAP : address_map_t(0 to 3) := (
    0 => (base => 16#0000#, size => 16#0040#),
    1 => (base => 16#0100#, size => 16#0020#),
    2 => (base => 16#1000#, size => 16#0400#),
    3 => (base => 16#2000#, size => 16#0010#));

  component axil_slave is
    generic (WORDS : positive := 16; ID : natural := 0);
    port (
      clk, rst : in std_logic;
      s_in     : in axil_m2s_t;
      s_out    : out axil_s2m_t;
      irq      : out std_logic);
  end component;
end package;
