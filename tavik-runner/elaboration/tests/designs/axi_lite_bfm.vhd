-- An AXI-lite register bank with record buses, a read-only mask generic and read/write BFM procedures.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  type axil_req_t is record
    awaddr  : std_logic_vector(11 downto 0);
    awvalid : std_logic;
    wdata   : std_logic_vector(31 downto 0);
    wstrb   : std_logic_vector(3 downto 0);
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : std_logic_vector(11 downto 0);
    arvalid : std_logic;
    rready  : std_logic;
  end record;
  type axil_rsp_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : std_logic_vector(1 downto 0);
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : std_logic_vector(31 downto 0);
    rresp   : std_logic_vector(1 downto 0);
    rvalid  : std_logic;
  end record;
  constant AXIL_REQ_INIT : axil_req_t := (awaddr => (others => '0'), wdata => (others => '0'),
    wstrb => (others => '0'), araddr => (others => '0'), others => '0');
  subtype resp_t is std_logic_vector(1 downto 0);
  constant RESP_OKAY : resp_t := "00";
  constant RESP_SLVERR : resp_t := "10";
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (N : positive := 4; RO_MASK : std_logic_vector := "0000");
  port (
    aclk, aresetn : in std_logic;
    req : in axil_req_t;
    rsp : out axil_rsp_t;
    status : in std_logic_vector(31 downto 0)
  );
end entity;

architecture rtl of axil_regs is
  type regs_t is array (0 to N - 1) of std_logic_vector(31 downto 0);
  signal regs : regs_t;
  signal r : axil_rsp_t;
  alias ro : std_logic_vector(RO_MASK'length - 1 downto 0) is RO_MASK;
begin
  rsp <= r;
  process (aclk)
    variable idx : natural;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        regs <= (others => (others => '0'));
        r <= (bresp => RESP_OKAY, rresp => RESP_OKAY, rdata => (others => '0'), others => '0');
      else
        r.awready <= '0';
        r.wready <= '0';
        r.arready <= '0';
        if r.bvalid = '1' and req.bready = '1' then r.bvalid <= '0'; end if;
        if r.rvalid = '1' and req.rready = '1' then r.rvalid <= '0'; end if;
        if req.awvalid = '1' and req.wvalid = '1' and r.bvalid = '0' and r.awready = '0' then
          r.awready <= '1';
          r.wready <= '1';
          r.bvalid <= '1';
          idx := to_integer(unsigned(req.awaddr(11 downto 2)));
          if idx >= N or ro(idx mod ro'length) = '1' then
            r.bresp <= RESP_SLVERR;
          else
            r.bresp <= RESP_OKAY;
            for b in req.wstrb'range loop
              if req.wstrb(b) = '1' then
                regs(idx)(b * 8 + 7 downto b * 8) <= req.wdata(b * 8 + 7 downto b * 8);
              end if;
            end loop;
          end if;
        end if;
        if req.arvalid = '1' and r.rvalid = '0' and r.arready = '0' then
          r.arready <= '1';
          r.rvalid <= '1';
          idx := to_integer(unsigned(req.araddr(11 downto 2)));
          if idx < N then
            r.rdata <= regs(idx) when ro(idx) = '0' else status;
            r.rresp <= RESP_OKAY;
          else
            r.rdata <= x"DEADDEAD";
            r.rresp <= RESP_SLVERR;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal aclk : std_logic := '0';
  signal aresetn : std_logic := '0';
  signal req : axil_req_t := AXIL_REQ_INIT;
  signal rsp : axil_rsp_t;
  signal status : std_logic_vector(31 downto 0) := x"C0FFEE00";
  signal running : boolean := true;

  procedure axil_write(signal clk : in std_logic; signal rq : inout axil_req_t; signal rs : in axil_rsp_t;
                       addr : natural; data : std_logic_vector(31 downto 0); resp : out resp_t) is
  begin
    rq.awaddr <= std_logic_vector(to_unsigned(addr, 12));
    rq.wdata <= data;
    rq.wstrb <= (others => '1');
    rq.awvalid <= '1';
    rq.wvalid <= '1';
    rq.bready <= '1';
    wait until rising_edge(clk) and rs.awready = '1';
    rq.awvalid <= '0';
    rq.wvalid <= '0';
    if rs.bvalid /= '1' then
      wait until rising_edge(clk) and rs.bvalid = '1';
    end if;
    resp := rs.bresp;
    wait until rising_edge(clk);
    rq.bready <= '0';
  end procedure;

  procedure axil_read(signal clk : in std_logic; signal rq : inout axil_req_t; signal rs : in axil_rsp_t;
                      addr : natural; data : out std_logic_vector(31 downto 0); resp : out resp_t) is
  begin
    rq.araddr <= std_logic_vector(to_unsigned(addr, 12));
    rq.arvalid <= '1';
    rq.rready <= '1';
    wait until rising_edge(clk) and rs.arready = '1';
    rq.arvalid <= '0';
    if rs.rvalid /= '1' then
      wait until rising_edge(clk) and rs.rvalid = '1';
    end if;
    data := rs.rdata;
    resp := rs.rresp;
    wait until rising_edge(clk);
    rq.rready <= '0';
  end procedure;
begin
  aclk <= not aclk after 4 ns when running;
  dut : entity work.axil_regs generic map (N => 4, RO_MASK => "1000")
    port map (aclk => aclk, aresetn => aresetn, req => req, rsp => rsp, status => status);

  process
    variable d : std_logic_vector(31 downto 0);
    variable resp : resp_t;
    variable fails : natural := 0;
  begin
    aresetn <= '0';
    wait for 20 ns;
    wait until rising_edge(aclk);
    aresetn <= '1';
    wait until rising_edge(aclk);
    for i in 0 to 4 loop
      axil_write(aclk, req, rsp, i * 4, std_logic_vector(to_unsigned(16#1000# + i, 32)), resp);
      report "write " & integer'image(i) & " resp " & to_string(resp);
    end loop;
    for i in 0 to 4 loop
      axil_read(aclk, req, rsp, i * 4, d, resp);
      report "read " & integer'image(i) & " = " & to_hstring(d) & " resp " & to_string(resp) & " at " & time'image(now);
      if i < 3 and d /= std_logic_vector(to_unsigned(16#1000# + i, 32)) then
        fails := fails + 1;
      end if;
    end loop;
    assert fails = 0 report integer'image(fails) & " failures" severity error;
    running <= false;
    wait;
  end process;
end architecture;
