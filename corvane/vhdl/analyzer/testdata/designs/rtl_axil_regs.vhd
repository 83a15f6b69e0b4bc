-- An AXI4-Lite register bank: channel records in ports, address decode by
-- case choices built from numeric_std calls, field aliases, read-only and
-- write-one-to-clear registers, and an interrupt controller.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  constant ADDR_W : natural := 8;
  constant DATA_W : natural := 32;

  subtype addr_t is std_logic_vector(ADDR_W - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  subtype strb_t is std_logic_vector(DATA_W / 8 - 1 downto 0);
  subtype resp_t is std_logic_vector(1 downto 0);

  constant RESP_OKAY   : resp_t := "00";
  constant RESP_SLVERR : resp_t := "10";

  type axil_req_t is record
    awaddr  : addr_t;
    awvalid : std_logic;
    wdata   : data_t;
    wstrb   : strb_t;
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : addr_t;
    arvalid : std_logic;
    rready  : std_logic;
  end record;

  type axil_rsp_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : resp_t;
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : data_t;
    rresp   : resp_t;
    rvalid  : std_logic;
  end record;

  constant AXIL_RSP_INIT : axil_rsp_t := (
    bresp | rresp => RESP_OKAY,
    rdata         => (others => '0'),
    others        => '0');

  -- register offsets (byte addresses)
  constant REG_ID     : addr_t := std_logic_vector(to_unsigned(16#00#, ADDR_W));
  constant REG_CTRL   : addr_t := std_logic_vector(to_unsigned(16#04#, ADDR_W));
  constant REG_STATUS : addr_t := std_logic_vector(to_unsigned(16#08#, ADDR_W));
  constant REG_IRQ    : addr_t := std_logic_vector(to_unsigned(16#0C#, ADDR_W));
  constant REG_IRQ_EN : addr_t := x"10";
  constant REG_SCRATCH: addr_t := x"14";

  constant ID_VALUE : data_t := x"C0DE_0102";

  function apply_strobe (old, new_data : data_t; strb : strb_t) return data_t;
end package;

package body axil_pkg is
  function apply_strobe (old, new_data : data_t; strb : strb_t) return data_t is
    variable r : data_t := old;
  begin
    for i in strb'range loop
      if strb(i) = '1' then
        r(8 * i + 7 downto 8 * i) := new_data(8 * i + 7 downto 8 * i);
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (N_IRQ : positive range 1 to 32 := 8);
  port (
    aclk     : in  std_logic;
    aresetn  : in  std_logic;
    req      : in  axil_req_t;
    rsp      : out axil_rsp_t;
    irq_src  : in  std_logic_vector(N_IRQ - 1 downto 0);
    status   : in  std_logic_vector(15 downto 0);
    enable   : out std_logic;
    mode     : out std_logic_vector(2 downto 0);
    irq      : out std_logic
  );
end entity;

architecture rtl of axil_regs is
  signal r          : axil_rsp_t := AXIL_RSP_INIT;
  signal ctrl       : data_t := (others => '0');
  signal scratch    : data_t := (others => '0');
  signal irq_pend   : std_logic_vector(N_IRQ - 1 downto 0) := (others => '0');
  signal irq_en     : std_logic_vector(N_IRQ - 1 downto 0) := (others => '0');
  signal irq_src_d  : std_logic_vector(N_IRQ - 1 downto 0) := (others => '0');
  signal aw_addr    : addr_t;
  signal aw_have, w_have : boolean := false;
  signal w_data     : data_t;
  signal w_strb     : strb_t;

  alias ctrl_enable : std_logic is ctrl(0);
  alias ctrl_mode   : std_logic_vector(2 downto 0) is ctrl(6 downto 4);
begin
  rsp    <= r;
  enable <= ctrl_enable;
  mode   <= ctrl_mode;
  irq    <= or (irq_pend and irq_en);

  write_ch : process (aclk)
    variable clear_mask : std_logic_vector(N_IRQ - 1 downto 0);
    variable rising     : std_logic_vector(N_IRQ - 1 downto 0);
  begin
    if rising_edge(aclk) then
      rising    := irq_src and not irq_src_d;
      irq_src_d <= irq_src;
      clear_mask := (others => '0');

      if aresetn = '0' then
        r.awready <= '0';
        r.wready  <= '0';
        r.bvalid  <= '0';
        aw_have   <= false;
        w_have    <= false;
        ctrl      <= (others => '0');
        irq_en    <= (others => '0');
      else
        r.awready <= '0';
        r.wready  <= '0';
        if req.awvalid = '1' and not aw_have then
          aw_addr   <= req.awaddr;
          aw_have   <= true;
          r.awready <= '1';
        end if;
        if req.wvalid = '1' and not w_have then
          w_data   <= req.wdata;
          w_strb   <= req.wstrb;
          w_have   <= true;
          r.wready <= '1';
        end if;
        if aw_have and w_have and r.bvalid = '0' then
          r.bresp <= RESP_OKAY;
          case aw_addr is
            when REG_CTRL    => ctrl <= apply_strobe(ctrl, w_data, w_strb);
            when REG_SCRATCH => scratch <= apply_strobe(scratch, w_data, w_strb);
            when REG_IRQ     => clear_mask := w_data(N_IRQ - 1 downto 0);
            when REG_IRQ_EN  => irq_en <= w_data(N_IRQ - 1 downto 0);
            when REG_ID | REG_STATUS => r.bresp <= RESP_SLVERR;
            when others      => r.bresp <= RESP_SLVERR;
          end case;
          r.bvalid <= '1';
          aw_have  <= false;
          w_have   <= false;
        elsif r.bvalid = '1' and req.bready = '1' then
          r.bvalid <= '0';
        end if;
      end if;
      irq_pend <= (irq_pend and not clear_mask) or rising;
    end if;
  end process;

  read_ch : process (aclk)
    variable rd : data_t;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        r.arready <= '0';
        r.rvalid  <= '0';
        r.rdata   <= (others => '0');
      else
        r.arready <= '0';
        if req.arvalid = '1' and r.rvalid = '0' and r.arready = '0' then
          r.arready <= '1';
          rd        := (others => '0');
          r.rresp   <= RESP_OKAY;
          case req.araddr is
            when REG_ID      => rd := ID_VALUE;
            when REG_CTRL    => rd := ctrl;
            when REG_STATUS  => rd(status'range) := status;
            when REG_IRQ     => rd(N_IRQ - 1 downto 0) := irq_pend;
            when REG_IRQ_EN  => rd(irq_en'range) := irq_en;
            when REG_SCRATCH => rd := scratch;
            when others      => r.rresp <= RESP_SLVERR;
          end case;
          r.rdata  <= rd;
          r.rvalid <= '1';
        elsif r.rvalid = '1' and req.rready = '1' then
          r.rvalid <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;
