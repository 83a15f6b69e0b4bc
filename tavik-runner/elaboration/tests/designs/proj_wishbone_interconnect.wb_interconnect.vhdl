-- One master to N slaves: the address picks the slave that sees the strobe; a cycle outside every
-- window ends with an error.
library ieee;
use ieee.std_logic_1164.all;
use work.wb_pkg.all;

entity wb_interconnect is
  generic (
    N_SLAVES : positive;
    AW       : positive := 32;
    DW       : positive := 32;
    ADDR_MAP : addr_map_t
  );
  port (
    m_req : in  wb_req_t(adr(AW - 1 downto 0), dat(DW - 1 downto 0), sel(DW / 8 - 1 downto 0));
    m_rsp : out wb_rsp_t(dat(DW - 1 downto 0));
    s_req : out wb_req_array_t(0 to N_SLAVES - 1)(adr(AW - 1 downto 0), dat(DW - 1 downto 0),
                                                  sel(DW / 8 - 1 downto 0));
    s_rsp : in  wb_rsp_array_t
  );
end entity wb_interconnect;

architecture rtl of wb_interconnect is
  signal sel_idx : natural range 0 to N_SLAVES;
begin
  assert ADDR_MAP'length = N_SLAVES
    report "address map has " & integer'image(ADDR_MAP'length) & " windows for "
      & integer'image(N_SLAVES) & " slaves" severity failure;
  assert not overlapping(ADDR_MAP) report "address windows overlap" severity failure;
  assert s_rsp'length = N_SLAVES report "response array of wrong length" severity failure;

  sel_idx <= decode(m_req.adr, ADDR_MAP);

  fanout : for i in 0 to N_SLAVES - 1 generate
    s_req(i).cyc <= m_req.cyc when sel_idx = i else '0';
    s_req(i).stb <= m_req.stb when sel_idx = i else '0';
    s_req(i).we  <= m_req.we;
    s_req(i).adr <= m_req.adr;
    s_req(i).dat <= m_req.dat;
    s_req(i).sel <= m_req.sel;
  end generate fanout;

  mux : process (all)
  begin
    m_rsp <= wb_rsp_idle(DW);
    if sel_idx = N_SLAVES then
      m_rsp.err <= m_req.cyc and m_req.stb;
    else
      m_rsp <= s_rsp(s_rsp'low + sel_idx);
    end if;
  end process mux;
end architecture rtl;
