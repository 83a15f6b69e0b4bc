library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axi_pkg is
  subtype addr_t is std_logic_vector(31 downto 0);
  subtype data_t is std_logic_vector(31 downto 0);
  subtype resp_t is std_logic_vector(1 downto 0);
  constant RESP_OKAY : resp_t := "00";
  constant RESP_SLVERR : resp_t := "10";
  constant RESP_DECERR : resp_t := "11";

  type addr_ch_t is record
    valid : std_logic;
    addr  : addr_t;
    prot  : std_logic_vector(2 downto 0);
  end record;
  type wdata_ch_t is record
    valid : std_logic;
    data  : data_t;
    strb  : std_logic_vector(3 downto 0);
  end record;
  type rdata_ch_t is record
    valid : std_logic;
    data  : data_t;
    resp  : resp_t;
  end record;
  type bresp_ch_t is record
    valid : std_logic;
    resp  : resp_t;
  end record;

  type axi_m2s_t is record
    aw : addr_ch_t;
    w  : wdata_ch_t;
    b_ready : std_logic;
    ar : addr_ch_t;
    r_ready : std_logic;
  end record;
  type axi_s2m_t is record
    aw_ready : std_logic;
    w_ready  : std_logic;
    b  : bresp_ch_t;
    ar_ready : std_logic;
    r  : rdata_ch_t;
  end record;

  constant ADDR_CH_IDLE : addr_ch_t := (valid => '0', addr => (others => '0'), prot => "000");
  constant AXI_M2S_IDLE : axi_m2s_t := (aw => ADDR_CH_IDLE, w => (valid => '0', data => (others => '0'),
    strb => "0000"), b_ready => '0', ar => ADDR_CH_IDLE, r_ready => '0');
  constant AXI_S2M_IDLE : axi_s2m_t := (aw_ready => '0', w_ready => '0', b => (valid => '0', resp => RESP_OKAY),
    ar_ready => '0', r => (valid => '0', data => (others => '0'), resp => RESP_OKAY));

  type axi_m2s_array_t is array (natural range <>) of axi_m2s_t;
  type axi_s2m_array_t is array (natural range <>) of axi_s2m_t;
  type addr_array_t is array (natural range <>) of addr_t;

  function decode(addr : addr_t; base, mask : addr_array_t) return integer;
  function bool_sl(b : boolean) return std_logic;
end package;

package body axi_pkg is
  -- the slave whose window holds addr, or -1
  function decode(addr : addr_t; base, mask : addr_array_t) return integer is
  begin
    for i in base'range loop
      if (addr and mask(i)) = base(i) then
        return i - base'low;
      end if;
    end loop;
    return -1;
  end function;

  function bool_sl(b : boolean) return std_logic is
  begin
    if b then
      return '1';
    end if;
    return '0';
  end function;
end package body;
