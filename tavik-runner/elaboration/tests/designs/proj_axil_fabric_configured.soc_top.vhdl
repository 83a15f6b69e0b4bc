library ieee;
use ieee.std_logic_1164.all;
library axi;
use axi.axil_pkg.all;
use work.soc_pkg.all;

entity soc_top is
  generic (ADDRESS_MAP : address_map_t := SOC_MAP);
  port (
    clk, rst : in std_logic;
    m_in     : in axil_m2s_t;
    m_out    : out axil_s2m_t;
    irq      : out std_logic;
    irq_mask : out std_logic_vector(ADDRESS_MAP'range));
end entity;

architecture struct of soc_top is
  signal s_m2s : axil_m2s_array(ADDRESS_MAP'range);
  signal s_s2m : axil_s2m_array(ADDRESS_MAP'range);
  signal irqs  : std_logic_vector(ADDRESS_MAP'range);
begin
  xbar : entity axi.axil_xbar
    generic map (ADDRESS_MAP => ADDRESS_MAP)
    port map (clk => clk, rst => rst, m_in => m_in, m_out => m_out, s_out => s_m2s, s_in => s_s2m);

  slots : for i in ADDRESS_MAP'range generate
    constant WORDS : positive := ADDRESS_MAP(i).size / 4;
  begin
    assert is_pow2(ADDRESS_MAP(i).size) report "region size is not a power of two" severity failure;
    slave : axil_slave
      generic map (WORDS => WORDS, ID => 16#5100# + i)
      port map (clk => clk, rst => rst, s_in => s_m2s(i), s_out => s_s2m(i), irq => irqs(i));
  end generate;

  irq <= or irqs;
  irq_mask <= irqs;
end architecture;
