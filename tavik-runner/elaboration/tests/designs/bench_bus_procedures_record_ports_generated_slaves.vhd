library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type req_t is record
    valid : std_logic;
    write : std_logic;
    addr  : unsigned(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
  end record;
  type rsp_t is record
    ready : std_logic;
    rdata : std_logic_vector(15 downto 0);
  end record;
  constant REQ_IDLE : req_t := (valid => '0', write => '0', addr => (others => '0'), wdata => (others => '0'));
  type req_array is array (natural range <>) of req_t;
  type rsp_array is array (natural range <>) of rsp_t;

  procedure bus_write(signal clk : in std_logic; signal req : out req_t; signal rsp : in rsp_t;
                      addr : natural; data : std_logic_vector(15 downto 0));
  procedure bus_read(signal clk : in std_logic; signal req : out req_t; signal rsp : in rsp_t;
                     addr : natural; variable data : out std_logic_vector(15 downto 0));
end package;

package body bus_pkg is
  procedure bus_write(signal clk : in std_logic; signal req : out req_t; signal rsp : in rsp_t;
                      addr : natural; data : std_logic_vector(15 downto 0)) is
  begin
    req <= (valid => '1', write => '1', addr => to_unsigned(addr, 8), wdata => data);
    loop
      wait until rising_edge(clk);
      exit when rsp.ready = '1';
    end loop;
    req <= REQ_IDLE;
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal req : out req_t; signal rsp : in rsp_t;
                     addr : natural; variable data : out std_logic_vector(15 downto 0)) is
  begin
    req <= (valid => '1', write => '0', addr => to_unsigned(addr, 8), wdata => (others => '-'));
    loop
      wait until rising_edge(clk);
      exit when rsp.ready = '1';
    end loop;
    data := rsp.rdata;
    req <= REQ_IDLE;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity mem_slave is
  generic (BASE : natural; SIZE : natural := 4; LATENCY : natural := 1);
  port (clk : in std_logic; req : in req_t; rsp : out rsp_t);
end entity;

architecture beh of mem_slave is
  type mem_t is array (0 to SIZE - 1) of std_logic_vector(15 downto 0);
begin
  process
    variable mem : mem_t := (others => x"0000");
    variable idx : integer;
  begin
    rsp <= (ready => '0', rdata => (others => 'Z'));
    wait until rising_edge(clk) and req.valid = '1' and to_integer(req.addr) >= BASE
      and to_integer(req.addr) < BASE + SIZE;
    for i in 1 to LATENCY loop
      wait until rising_edge(clk);
    end loop;
    idx := to_integer(req.addr) - BASE;
    if req.write = '1' then
      mem(idx) := req.wdata;
      rsp <= (ready => '1', rdata => (others => 'Z'));
    else
      rsp <= (ready => '1', rdata => mem(idx));
    end if;
    wait until rising_edge(clk);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity interconnect is
  generic (N : positive);
  port (m_req : in req_t; m_rsp : out rsp_t; s_req : out req_array(0 to N - 1); s_rsp : in rsp_array(0 to N - 1));
end entity;

architecture rtl of interconnect is
begin
  fan : for i in 0 to N - 1 generate
    s_req(i) <= m_req;
  end generate;
  process (all)
    variable r : rsp_t;
  begin
    r := (ready => '0', rdata => (others => '0'));
    for i in s_rsp'range loop
      if s_rsp(i).ready = '1' then
        r := s_rsp(i);
      end if;
    end loop;
    m_rsp <= r;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal m_req : req_t := REQ_IDLE;
  signal m_rsp : rsp_t;
  signal s_req : req_array(0 to N - 1);
  signal s_rsp : rsp_array(0 to N - 1);
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  ic : entity work.interconnect generic map (N) port map (m_req, m_rsp, s_req, s_rsp);
  slaves : for i in 0 to N - 1 generate
    s : entity work.mem_slave generic map (BASE => i * 16, SIZE => 4, LATENCY => i)
      port map (clk => clk, req => s_req(i), rsp => s_rsp(i));
  end generate;

  process
    variable d : std_logic_vector(15 downto 0);
  begin
    wait until rising_edge(clk);
    for s in 0 to N - 1 loop
      for a in 0 to 3 loop
        bus_write(clk, m_req, m_rsp, s * 16 + a, std_logic_vector(to_unsigned(s * 256 + a * 3, 16)));
      end loop;
    end loop;
    report "writes done at " & time'image(now);
    for s in N - 1 downto 0 loop
      for a in 3 downto 0 loop
        bus_read(clk, m_req, m_rsp, s * 16 + a, d);
        report "read " & integer'image(s * 16 + a) & " = " & to_hstring(d) & " @" & time'image(now);
        assert d = std_logic_vector(to_unsigned(s * 256 + a * 3, 16)) report "bad data" severity error;
      end loop;
    end loop;
    finished <= true;
    std.env.finish;
    wait;
  end process;
end architecture;
