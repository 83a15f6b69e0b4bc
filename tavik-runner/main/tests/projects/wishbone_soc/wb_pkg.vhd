library ieee;
use ieee.std_logic_1164.all;

package wb_pkg is
  subtype wb_addr_t is std_ulogic_vector(15 downto 0);
  subtype wb_data_t is std_ulogic_vector(15 downto 0);
  type wb_req_t is record
    cyc : std_ulogic;
    stb : std_ulogic;
    we  : std_ulogic;
    adr : wb_addr_t;
    dat : wb_data_t;
  end record;
  type wb_rsp_t is record
    ack : std_ulogic;
    dat : wb_data_t;
  end record;
  type wb_req_array is array (natural range <>) of wb_req_t;
  type wb_rsp_array is array (natural range <>) of wb_rsp_t;
  constant WB_REQ_IDLE : wb_req_t := ('0', '0', '0', (others => '0'), (others => '0'));
  constant WB_RSP_IDLE : wb_rsp_t := ('0', (others => '0'));

  component wb_ram is
    generic (WORDS : positive := 16);
    port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
  end component;
  component wb_timer is
    port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
  end component;
  component wb_interconnect is
    generic (SLAVES : positive);
    port (m_req : in wb_req_t; m_rsp : out wb_rsp_t; s_req : out wb_req_array(0 to SLAVES - 1);
          s_rsp : in wb_rsp_array(0 to SLAVES - 1));
  end component;
end package wb_pkg;
