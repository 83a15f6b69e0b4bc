-- Bus functional model of a Wishbone master: single reads and writes that wait for the acknowledge
-- or error of the slave, with a timeout.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

package wb_bfm_pkg is
  type wb_result_t is (WB_OK, WB_ERROR, WB_TIMEOUT);

  procedure wb_write(signal clk : in std_ulogic; signal req : out wb_req_t;
                     signal rsp : in wb_rsp_t; addr : natural; data : std_ulogic_vector;
                     sel : std_ulogic_vector := "1111"; result : out wb_result_t);
  procedure wb_read(signal clk : in std_ulogic; signal req : out wb_req_t;
                    signal rsp : in wb_rsp_t; addr : natural; data : out std_ulogic_vector;
                    result : out wb_result_t);
  procedure wb_check(signal clk : in std_ulogic; signal req : out wb_req_t;
                     signal rsp : in wb_rsp_t; addr : natural; expected : std_ulogic_vector;
                     variable errors : inout natural);
  constant WB_MAX_WAIT : positive := 16;
end package wb_bfm_pkg;

package body wb_bfm_pkg is
  procedure wb_idle(signal req : out wb_req_t) is
  begin
    req.cyc <= '0';
    req.stb <= '0';
    req.we  <= '0';
  end procedure;

  procedure wait_for_end(signal clk : in std_ulogic; signal rsp : in wb_rsp_t;
                         result : out wb_result_t) is
  begin
    for i in 1 to WB_MAX_WAIT loop
      wait until rising_edge(clk);
      if rsp.ack = '1' then
        result := WB_OK;
        return;
      elsif rsp.err = '1' then
        result := WB_ERROR;
        return;
      end if;
    end loop;
    result := WB_TIMEOUT;
  end procedure;

  procedure wb_write(signal clk : in std_ulogic; signal req : out wb_req_t;
                     signal rsp : in wb_rsp_t; addr : natural; data : std_ulogic_vector;
                     sel : std_ulogic_vector := "1111"; result : out wb_result_t) is
  begin
    req.cyc <= '1';
    req.stb <= '1';
    req.we  <= '1';
    req.adr <= std_ulogic_vector(to_unsigned(addr, req.adr'length));
    req.dat <= data;
    req.sel <= sel;
    wait_for_end(clk, rsp, result);
    wb_idle(req);
    wait until rising_edge(clk);
  end procedure;

  procedure wb_read(signal clk : in std_ulogic; signal req : out wb_req_t;
                    signal rsp : in wb_rsp_t; addr : natural; data : out std_ulogic_vector;
                    result : out wb_result_t) is
    variable r : wb_result_t;
  begin
    req.cyc <= '1';
    req.stb <= '1';
    req.we  <= '0';
    req.adr <= std_ulogic_vector(to_unsigned(addr, req.adr'length));
    req.sel <= (req.sel'range => '1');
    wait_for_end(clk, rsp, r);
    data   := rsp.dat;
    result := r;
    wb_idle(req);
    wait until rising_edge(clk);
  end procedure;

  procedure wb_check(signal clk : in std_ulogic; signal req : out wb_req_t;
                     signal rsp : in wb_rsp_t; addr : natural; expected : std_ulogic_vector;
                     variable errors : inout natural) is
    variable data : std_ulogic_vector(rsp.dat'range);
    variable r    : wb_result_t;
  begin
    wb_read(clk, req, rsp, addr, data, r);
    if r /= WB_OK or data /= expected then
      report "read of 0x" & to_hstring(to_unsigned(addr, 32)) & ": " & wb_result_t'image(r)
        & " 0x" & to_hstring(data) & ", expected 0x" & to_hstring(expected) severity error;
      errors := errors + 1;
    end if;
  end procedure;
end package body wb_bfm_pkg;
