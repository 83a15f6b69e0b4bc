library ieee;
use ieee.std_logic_1164.all;

package axil_pkg is
  constant ADDR_W : positive := 8;
  constant DATA_W : positive := 32;
  subtype addr_t is std_ulogic_vector(ADDR_W - 1 downto 0);
  subtype data_t is std_ulogic_vector(DATA_W - 1 downto 0);
  subtype strb_t is std_ulogic_vector(DATA_W / 8 - 1 downto 0);
  subtype resp_t is std_ulogic_vector(1 downto 0);
  constant RESP_OKAY   : resp_t := "00";
  constant RESP_SLVERR : resp_t := "10";

  type axil_m2s_t is record
    awaddr  : addr_t;
    awvalid : std_ulogic;
    wdata   : data_t;
    wstrb   : strb_t;
    wvalid  : std_ulogic;
    bready  : std_ulogic;
    araddr  : addr_t;
    arvalid : std_ulogic;
    rready  : std_ulogic;
  end record;

  type axil_s2m_t is record
    awready : std_ulogic;
    wready  : std_ulogic;
    bresp   : resp_t;
    bvalid  : std_ulogic;
    arready : std_ulogic;
    rdata   : data_t;
    rresp   : resp_t;
    rvalid  : std_ulogic;
  end record;

  constant AXIL_M2S_IDLE : axil_m2s_t := (
    awaddr => (others => '0'), awvalid => '0', wdata => (others => '0'), wstrb => (others => '0'),
    wvalid => '0', bready => '0', araddr => (others => '0'), arvalid => '0', rready => '0');
end package axil_pkg;
