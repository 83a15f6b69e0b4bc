library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

-- One master to N slaves; one transaction of each kind in flight; an address outside the map gets DECERR.
entity axil_xbar is
  generic (ADDRESS_MAP : address_map_t);
  port (
    clk, rst : in std_logic;
    m_in     : in axil_m2s_t;
    m_out    : out axil_s2m_t;
    s_out    : out axil_m2s_array(ADDRESS_MAP'range);
    s_in     : in axil_s2m_array(ADDRESS_MAP'range));
end entity;

architecture rtl of axil_xbar is
  signal wsel, rsel : integer range -1 to ADDRESS_MAP'high := -1;
  signal wbusy, rbusy : boolean := false;
  signal werr_b, rerr_r : std_logic := '0';
begin
  assert not overlaps(ADDRESS_MAP) report "address map regions overlap" severity failure;

  select_proc : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wbusy <= false;
        rbusy <= false;
        werr_b <= '0';
        rerr_r <= '0';
      else
        if not wbusy and m_in.awvalid = '1' and m_in.wvalid = '1' then
          wsel <= decode(ADDRESS_MAP, m_in.awaddr);
          wbusy <= true;
          werr_b <= '0';
        elsif wbusy and wsel = -1 then
          if werr_b = '0' then
            werr_b <= '1';
          elsif m_in.bready = '1' then
            werr_b <= '0';
            wbusy <= false;
          end if;
        elsif wbusy and s_in(wsel).bvalid = '1' and m_in.bready = '1' then
          wbusy <= false;
        end if;
        if not rbusy and m_in.arvalid = '1' then
          rsel <= decode(ADDRESS_MAP, m_in.araddr);
          rbusy <= true;
          rerr_r <= '0';
        elsif rbusy and rsel = -1 then
          if rerr_r = '0' then
            rerr_r <= '1';
          elsif m_in.rready = '1' then
            rerr_r <= '0';
            rbusy <= false;
          end if;
        elsif rbusy and s_in(rsel).rvalid = '1' and m_in.rready = '1' then
          rbusy <= false;
        end if;
      end if;
    end if;
  end process;

  route : process (all)
    variable o : axil_s2m_t;
  begin
    o := S2M_IDLE;
    for i in ADDRESS_MAP'range loop
      s_out(i) <= M2S_IDLE;
      s_out(i).awaddr <= std_logic_vector(unsigned(m_in.awaddr) - ADDRESS_MAP(i).base);
      s_out(i).araddr <= std_logic_vector(unsigned(m_in.araddr) - ADDRESS_MAP(i).base);
      s_out(i).wdata <= m_in.wdata;
      s_out(i).wstrb <= m_in.wstrb;
      if wbusy and wsel = i then
        s_out(i).awvalid <= m_in.awvalid;
        s_out(i).wvalid <= m_in.wvalid;
        s_out(i).bready <= m_in.bready;
        o.awready := s_in(i).awready;
        o.wready := s_in(i).wready;
        o.bvalid := s_in(i).bvalid;
        o.bresp := s_in(i).bresp;
      end if;
      if rbusy and rsel = i then
        s_out(i).arvalid <= m_in.arvalid;
        s_out(i).rready <= m_in.rready;
        o.arready := s_in(i).arready;
        o.rvalid := s_in(i).rvalid;
        o.rdata := s_in(i).rdata;
        o.rresp := s_in(i).rresp;
      end if;
    end loop;
    if wbusy and wsel = -1 then
      o.awready := werr_b;
      o.wready := werr_b;
      o.bvalid := werr_b;
      o.bresp := RESP_DECERR;
    end if;
    if rbusy and rsel = -1 then
      o.arready := rerr_r;
      o.rvalid := rerr_r;
      o.rdata := x"DEADDEAD";
      o.rresp := RESP_DECERR;
    end if;
    m_out <= o;
  end process;
end architecture;
