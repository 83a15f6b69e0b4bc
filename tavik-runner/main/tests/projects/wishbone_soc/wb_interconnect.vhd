library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

-- Decodes the top four address bits to a slave; a cycle to no slave is acknowledged with 16#DEAD#.
entity wb_interconnect is
  generic (SLAVES : positive);
  port (m_req : in wb_req_t; m_rsp : out wb_rsp_t; s_req : out wb_req_array(0 to SLAVES - 1);
        s_rsp : in wb_rsp_array(0 to SLAVES - 1));
end entity wb_interconnect;

architecture rtl of wb_interconnect is
begin
  process (all)
    variable sel : natural;
  begin
    sel := to_integer(unsigned(m_req.adr(15 downto 12)));
    for i in s_req'range loop
      s_req(i) <= m_req;
      s_req(i).stb <= m_req.stb when i = sel else '0';
      s_req(i).cyc <= m_req.cyc when i = sel else '0';
    end loop;
    if sel < SLAVES then
      m_rsp <= s_rsp(sel);
    else
      m_rsp <= (ack => m_req.cyc and m_req.stb, dat => x"DEAD");
    end if;
  end process;
end architecture rtl;
