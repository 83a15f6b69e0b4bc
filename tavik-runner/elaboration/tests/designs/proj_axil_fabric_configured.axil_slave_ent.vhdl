library ieee;
use ieee.std_logic_1164.all;
use work.axil_pkg.all;

-- A slave of WORDS 32-bit words; its architectures differ in what the words are.
entity axil_slave is
  generic (WORDS : positive := 16; ID : natural := 0);
  port (
    clk, rst : in std_logic;
    s_in     : in axil_m2s_t;
    s_out    : out axil_s2m_t;
    irq      : out std_logic);
end entity;
