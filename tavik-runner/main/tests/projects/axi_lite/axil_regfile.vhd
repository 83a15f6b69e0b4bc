library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

-- NUM_REGS 32-bit registers with byte strobes; register 0 is read-only and holds ID; addresses past the
-- last register answer SLVERR.
entity axil_regfile is
  generic (NUM_REGS : positive := 4; ID : data_t := x"C0DE0001");
  port (
    aclk    : in  std_ulogic;
    aresetn : in  std_ulogic;
    m2s     : in  axil_m2s_t;
    s2m     : out axil_s2m_t;
    regs    : out std_ulogic_vector(NUM_REGS * DATA_W - 1 downto 0));
end entity axil_regfile;

architecture rtl of axil_regfile is
  type reg_array is array (0 to NUM_REGS - 1) of data_t;
  signal bank : reg_array := (0 => ID, others => (others => '0'));
  signal aw_seen, w_seen : boolean := false;
  signal aw_addr : addr_t;
  signal w_data : data_t;
  signal w_strb : strb_t;
  signal resp : axil_s2m_t;

  function index_of(a : addr_t) return integer is
  begin
    return to_integer(unsigned(a(a'left downto 2)));
  end function;
begin
  s2m <= resp;

  flatten : for i in 0 to NUM_REGS - 1 generate
    regs((i + 1) * DATA_W - 1 downto i * DATA_W) <= bank(i);
  end generate;

  process (aclk)
    variable idx : integer;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        resp <= (awready => '0', wready => '0', bresp => RESP_OKAY, bvalid => '0', arready => '0',
                 rdata => (others => '0'), rresp => RESP_OKAY, rvalid => '0');
        aw_seen <= false;
        w_seen <= false;
      else
        resp.awready <= '0';
        resp.wready <= '0';
        resp.arready <= '0';
        if m2s.awvalid = '1' and not aw_seen and resp.awready = '0' then
          resp.awready <= '1';
          aw_addr <= m2s.awaddr;
          aw_seen <= true;
        end if;
        if m2s.wvalid = '1' and not w_seen and resp.wready = '0' then
          resp.wready <= '1';
          w_data <= m2s.wdata;
          w_strb <= m2s.wstrb;
          w_seen <= true;
        end if;
        if aw_seen and w_seen and resp.bvalid = '0' then
          idx := index_of(aw_addr);
          if idx >= NUM_REGS then
            resp.bresp <= RESP_SLVERR;
          else
            resp.bresp <= RESP_OKAY;
            if idx /= 0 then
              for b in w_strb'range loop
                if w_strb(b) = '1' then
                  bank(idx)(8 * b + 7 downto 8 * b) <= w_data(8 * b + 7 downto 8 * b);
                end if;
              end loop;
            end if;
          end if;
          resp.bvalid <= '1';
          aw_seen <= false;
          w_seen <= false;
        elsif resp.bvalid = '1' and m2s.bready = '1' then
          resp.bvalid <= '0';
        end if;
        if m2s.arvalid = '1' and resp.arready = '0' and resp.rvalid = '0' then
          resp.arready <= '1';
          idx := index_of(m2s.araddr);
          if idx >= NUM_REGS then
            resp.rdata <= (others => '0');
            resp.rresp <= RESP_SLVERR;
          else
            resp.rdata <= bank(idx);
            resp.rresp <= RESP_OKAY;
          end if;
          resp.rvalid <= '1';
        elsif resp.rvalid = '1' and m2s.rready = '1' then
          resp.rvalid <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture rtl;
