library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library wblib;
use wblib.wb_pkg.all;

entity soc_top is
  generic (N_REGS : positive := 4);
  port (
    clk, rst  : in std_ulogic;
    m_req     : in wb_req_t;
    m_rsp     : out wb_rsp_t;
    ctrl_regs : out std_ulogic_vector(N_REGS * 32 - 1 downto 0));
end entity;

architecture rtl of soc_top is
  constant N_SLAVES : positive := 3;
  constant SLAVE_MAP : addr_map_t(0 to N_SLAVES - 1) := (
    0 => x"0000_00--",   -- control registers
    1 => x"0000_01--",   -- scratch RAM
    2 => x"0000_02--");  -- identification registers
  signal s_req : wb_req_array(0 to N_SLAVES - 1);
  signal s_rsp : wb_rsp_array(0 to N_SLAVES - 1);

begin
  xbar : entity wblib.wb_interconnect
    generic map (N_SLAVES => N_SLAVES, ADDR_MAP => SLAVE_MAP)
    port map (clk => clk, rst => rst, m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp);

  u_regs : wb_regbank
    generic map (N_REGS => N_REGS)
    port map (clk => clk, rst => rst, req => s_req(0), rsp => s_rsp(0), regs => ctrl_regs);

  -- bound by default to the entity in the library of the component's package
  u_ram : wb_ram
    generic map (WORDS => 32)
    port map (clk => clk, req => s_req(1), rsp => s_rsp(1));

  u_id : wb_regbank
    generic map (N_REGS => 3)
    port map (clk => clk, rst => rst, req => s_req(2), rsp => s_rsp(2), regs => open);
end architecture;
