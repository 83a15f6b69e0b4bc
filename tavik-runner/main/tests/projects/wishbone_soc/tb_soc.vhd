library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library wb;
use wb.wb_pkg.all;

entity tb_soc is
  generic (EXPECT_ECHO : boolean := false);
end entity tb_soc;

architecture sim of tb_soc is
  component soc is
    port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
  end component;
  signal clk : std_ulogic := '0';
  signal req : wb_req_t := WB_REQ_IDLE;
  signal rsp : wb_rsp_t;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : soc port map (clk, req, rsp);

  process
    variable data : wb_data_t;

    procedure cycle(addr : natural; we : std_ulogic; wdata : natural; rdata : out wb_data_t) is
    begin
      wait until falling_edge(clk);
      req <= ('1', '1', we, std_ulogic_vector(to_unsigned(addr, 16)), std_ulogic_vector(to_unsigned(wdata, 16)));
      wait until rising_edge(clk) and rsp.ack = '1';
      rdata := rsp.dat;
      wait until falling_edge(clk);
      req <= WB_REQ_IDLE;
    end procedure;
  begin
    cycle(16#0003#, '1', 16#BEEF#, data);
    cycle(16#0003#, '0', 0, data);
    report "ram[3] = " & to_hstring(data);
    cycle(16#1000#, '1', 100, data);
    cycle(16#1000#, '0', 0, data);
    report "timer = " & integer'image(to_integer(unsigned(data)));
    cycle(16#7000#, '0', 0, data);
    report "unmapped = " & to_hstring(data) & " at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture sim;
