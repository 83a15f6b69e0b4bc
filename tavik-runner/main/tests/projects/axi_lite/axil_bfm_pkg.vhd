library ieee;
use ieee.std_logic_1164.all;
library axil;
use axil.axil_pkg.all;

package axil_bfm_pkg is
  procedure axil_write(signal clk : in std_ulogic; signal m2s : inout axil_m2s_t;
                       signal s2m : in axil_s2m_t; addr : in natural; data : in data_t;
                       strb : in strb_t := (others => '1'); resp : out resp_t);
  procedure axil_read(signal clk : in std_ulogic; signal m2s : inout axil_m2s_t;
                      signal s2m : in axil_s2m_t; addr : in natural; data : out data_t; resp : out resp_t);
end package axil_bfm_pkg;

package body axil_bfm_pkg is
  procedure axil_write(signal clk : in std_ulogic; signal m2s : inout axil_m2s_t;
                       signal s2m : in axil_s2m_t; addr : in natural; data : in data_t;
                       strb : in strb_t := (others => '1'); resp : out resp_t) is
    variable aw_done, w_done : boolean := false;
  begin
    m2s.awaddr <= std_ulogic_vector(ieee.numeric_std.to_unsigned(addr, ADDR_W));
    m2s.awvalid <= '1';
    m2s.wdata <= data;
    m2s.wstrb <= strb;
    m2s.wvalid <= '1';
    m2s.bready <= '1';
    loop
      wait until rising_edge(clk);
      if s2m.awready = '1' then
        aw_done := true;
        m2s.awvalid <= '0';
      end if;
      if s2m.wready = '1' then
        w_done := true;
        m2s.wvalid <= '0';
      end if;
      exit when aw_done and w_done;
    end loop;
    wait until rising_edge(clk) and s2m.bvalid = '1';
    resp := s2m.bresp;
    m2s.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_ulogic; signal m2s : inout axil_m2s_t;
                      signal s2m : in axil_s2m_t; addr : in natural; data : out data_t; resp : out resp_t) is
  begin
    m2s.araddr <= std_ulogic_vector(ieee.numeric_std.to_unsigned(addr, ADDR_W));
    m2s.arvalid <= '1';
    m2s.rready <= '1';
    wait until rising_edge(clk) and s2m.arready = '1';
    m2s.arvalid <= '0';
    if s2m.rvalid /= '1' then
      wait until rising_edge(clk) and s2m.rvalid = '1';
    end if;
    data := s2m.rdata;
    resp := s2m.rresp;
    wait until rising_edge(clk);
    m2s.rready <= '0';
  end procedure;
end package body axil_bfm_pkg;
