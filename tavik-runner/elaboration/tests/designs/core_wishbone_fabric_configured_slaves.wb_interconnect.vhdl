library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

-- one master to N_SLAVES slaves; ADDR_MAP holds one std_match pattern a slave
entity wb_interconnect is
  generic (
    N_SLAVES : positive;
    ADDR_MAP : addr_map_t);
  port (
    clk, rst : in std_ulogic;
    m_req    : in wb_req_t;
    m_rsp    : out wb_rsp_t;
    s_req    : out wb_req_array(0 to N_SLAVES - 1);
    s_rsp    : in wb_rsp_array(0 to N_SLAVES - 1));
end entity;

architecture rtl of wb_interconnect is
  constant SEL_W : natural := max(1, log2ceil(N_SLAVES));
  signal hit : std_ulogic_vector(N_SLAVES - 1 downto 0);
  signal sel : unsigned(SEL_W - 1 downto 0);
  signal miss_ack : std_ulogic := '0';
begin
  assert ADDR_MAP'length = N_SLAVES
    report "address map has " & integer'image(ADDR_MAP'length) & " entries for "
      & integer'image(N_SLAVES) & " slaves" severity failure;

  decode : for i in 0 to N_SLAVES - 1 generate
    constant PATTERN : std_ulogic_vector(31 downto 0) := ADDR_MAP(ADDR_MAP'low + i);
  begin
    hit(i) <= bool_to_sl(std_match(m_req.adr, PATTERN));
    s_req(i) <= (cyc => m_req.cyc and hit(i), stb => m_req.stb and hit(i), we => m_req.we,
      adr => m_req.adr, dat => m_req.dat, sel => m_req.sel);
  end generate;

  sel <= to_unsigned(one_hot_to_index(hit), SEL_W);

  -- an access that hits no slave ends with an error after one cycle
  process (clk)
  begin
    if rising_edge(clk) then
      miss_ack <= m_req.cyc and m_req.stb and not or_reduce(hit) and not miss_ack and not rst;
    end if;
  end process;

  m_rsp <= (ack => '0', err => miss_ack, dat => (others => '0')) when or_reduce(hit) = '0'
      else s_rsp(to_integer(sel));
end architecture;
