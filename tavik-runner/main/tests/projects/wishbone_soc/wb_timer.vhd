library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_timer is
  port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
end entity wb_timer;

architecture rtl of wb_timer is
  signal ticks : unsigned(15 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ticks <= ticks + 1;
      if req.cyc = '1' and req.stb = '1' and req.we = '1' then
        ticks <= unsigned(req.dat);
      end if;
    end if;
  end process;
  rsp.ack <= req.cyc and req.stb;
  rsp.dat <= std_ulogic_vector(ticks);
end architecture rtl;
