library ieee;
use ieee.std_logic_1164.all;
library wb;
use wb.wb_pkg.all;

entity soc is
  port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
end entity soc;

architecture struct of soc is
  signal s_req : wb_req_array(0 to 1);
  signal s_rsp : wb_rsp_array(0 to 1);
begin
  xbar : wb_interconnect
    generic map (SLAVES => 2)
    port map (m_req => req, m_rsp => rsp, s_req => s_req, s_rsp => s_rsp);
  ram : wb_ram
    generic map (WORDS => 8)
    port map (clk => clk, req => s_req(0), rsp => s_rsp(0));
  timer : wb_timer
    port map (clk => clk, req => s_req(1), rsp => s_rsp(1));
end architecture struct;
