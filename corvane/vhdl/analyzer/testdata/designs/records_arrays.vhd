-- Bus records, arrays of records, multidimensional arrays and unconstrained ports.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  constant ADDR_W : natural := 16;
  constant DATA_W : natural := 32;

  type bus_req_t is record
    valid : std_logic;
    write : std_logic;
    addr  : unsigned(ADDR_W - 1 downto 0);
    wdata : std_logic_vector(DATA_W - 1 downto 0);
    strb  : std_logic_vector(DATA_W / 8 - 1 downto 0);
  end record bus_req_t;

  type bus_rsp_t is record
    ready : std_logic;
    rdata : std_logic_vector(DATA_W - 1 downto 0);
    err   : boolean;
  end record;

  constant BUS_REQ_IDLE : bus_req_t := (
    valid => '0', write => '0', addr => (others => '0'),
    wdata => (others => '0'), strb => (others => '0'));
  constant BUS_RSP_IDLE : bus_rsp_t := ('0', (others => '0'), false);

  type bus_req_array_t is array (natural range <>) of bus_req_t;
  type bus_rsp_array_t is array (natural range <>) of bus_rsp_t;

  type matrix_t is array (natural range <>, natural range <>) of integer;
  type pixel_t is array (0 to 2) of unsigned(7 downto 0);
  type image_row_t is array (natural range <>) of pixel_t;

  -- VHDL-2008 unconstrained element types.
  type slv_array_t is array (natural range <>) of std_logic_vector;

  function make_req (addr : natural; data : std_logic_vector; write : boolean := true) return bus_req_t;
  function transpose (m : matrix_t) return matrix_t;
  function trace (m : matrix_t) return integer;
  function or_all (v : slv_array_t) return std_logic_vector;
end package bus_pkg;

package body bus_pkg is
  function make_req (addr : natural; data : std_logic_vector; write : boolean := true) return bus_req_t is
    variable r : bus_req_t := BUS_REQ_IDLE;
  begin
    r.valid := '1';
    r.write := '1' when write else '0';
    r.addr  := to_unsigned(addr, ADDR_W);
    r.wdata := std_logic_vector(resize(unsigned(data), DATA_W));
    r.strb  := (others => '1');
    return r;
  end function;

  function transpose (m : matrix_t) return matrix_t is
    variable t : matrix_t(m'range(2), m'range(1));
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        t(j, i) := m(i, j);
      end loop;
    end loop;
    return t;
  end function;

  function trace (m : matrix_t) return integer is
    variable s : integer := 0;
  begin
    assert m'length(1) = m'length(2) report "trace of a non-square matrix" severity failure;
    for i in 0 to m'length(1) - 1 loop
      s := s + m(m'low(1) + i, m'low(2) + i);
    end loop;
    return s;
  end function;

  function or_all (v : slv_array_t) return std_logic_vector is
    variable r : std_logic_vector(v(v'low)'range) := (others => '0');
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;
end package body bus_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity bus_arbiter is
  generic (N : positive := 4);
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    m_req   : in  bus_req_array_t(0 to N - 1);
    m_rsp   : out bus_rsp_array_t(0 to N - 1);
    s_req   : out bus_req_t;
    s_rsp   : in  bus_rsp_t
  );
end entity;

architecture rtl of bus_arbiter is
  signal grant   : natural range 0 to N - 1 := 0;
  signal locked  : boolean := false;
begin
  s_req <= m_req(grant) when locked else BUS_REQ_IDLE;

  responses : for i in 0 to N - 1 generate
    m_rsp(i) <= s_rsp when locked and grant = i else BUS_RSP_IDLE;
  end generate;

  process (clk)
    variable next_grant : natural range 0 to N - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        grant <= 0;
        locked <= false;
      elsif locked then
        if s_rsp.ready = '1' then
          locked <= false;
        end if;
      else
        for k in 1 to N loop
          next_grant := (grant + k) mod N;
          if m_req(next_grant).valid = '1' then
            grant <= next_grant;
            locked <= true;
            exit;
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity pixel_filter is
  port (
    clk     : in  std_logic;
    row_in  : in  image_row_t;
    row_out : out image_row_t
  );
end entity;

architecture rtl of pixel_filter is
begin
  process (clk)
    variable sum : unsigned(9 downto 0);
  begin
    if rising_edge(clk) then
      for x in row_in'range loop
        for c in pixel_t'range loop
          if x = row_in'left or x = row_in'right then
            row_out(x)(c) <= row_in(x)(c);
          else
            sum := resize(row_in(x - 1)(c), 10) + resize(row_in(x)(c), 10) * 2 + row_in(x + 1)(c);
            row_out(x)(c) <= sum(9 downto 2);
          end if;
        end loop;
      end loop;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

entity matrix_demo is
  port (o : out integer; v : out std_logic_vector(7 downto 0));
end entity;

architecture beh of matrix_demo is
  constant M : matrix_t(0 to 2, 0 to 2) := ((1, 2, 3), (4, 5, 6), (7, 8, 9));
  constant MT : matrix_t := transpose(M);
  constant WORDS : slv_array_t(0 to 2)(7 downto 0) := (x"01", x"10", x"80");
  signal req : bus_req_t := make_req(16#20#, x"ab");
  signal reqs : bus_req_array_t(1 to 2) := (others => BUS_REQ_IDLE);
begin
  o <= trace(MT) + MT(0, 2);
  v <= or_all(WORDS);
  reqs(1) <= req;
  reqs(2) <= make_req(addr => 4, data => x"0000_00ff", write => false);
end architecture;
