library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity axis_fifo is
  generic (WIDTH : positive := 8; DEPTH_LOG2 : positive := 2);
  port (
    clk, rst      : in  std_logic;
    s_valid       : in  std_logic;
    s_ready       : out std_logic;
    s_data        : in  std_logic_vector(WIDTH - 1 downto 0);
    s_last        : in  std_logic;
    m_valid       : out std_logic;
    m_ready       : in  std_logic;
    m_data        : out std_logic_vector(WIDTH - 1 downto 0);
    m_last        : out std_logic;
    level         : out natural range 0 to 2 ** DEPTH_LOG2);
end entity;

architecture rtl of axis_fifo is
  constant DEPTH : positive := 2 ** DEPTH_LOG2;
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH downto 0);
  signal mem        : mem_t;
  signal rd_ptr     : unsigned(DEPTH_LOG2 - 1 downto 0) := (others => '0');
  signal wr_ptr     : unsigned(DEPTH_LOG2 - 1 downto 0) := (others => '0');
  signal count      : natural range 0 to DEPTH := 0;
  signal full, empty: boolean;
begin
  full    <= count = DEPTH;
  empty   <= count = 0;
  s_ready <= '0' when full or rst = '1' else '1';
  m_valid <= '0' when empty else '1';
  m_data  <= mem(to_integer(rd_ptr))(WIDTH - 1 downto 0);
  m_last  <= mem(to_integer(rd_ptr))(WIDTH);
  level   <= count;

  process (clk)
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_ptr <= (others => '0');
        wr_ptr <= (others => '0');
        count  <= 0;
      else
        push := s_valid = '1' and not full;
        pop  := m_ready = '1' and not empty;
        if push then
          mem(to_integer(wr_ptr)) <= s_last & s_data;
          wr_ptr <= wr_ptr + 1;
        end if;
        if pop then
          rd_ptr <= rd_ptr + 1;
        end if;
        if push and not pop then
          count <= count + 1;
        elsif pop and not push then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD   : time := 10 ns;
  constant N_WORDS  : positive := 40;
  constant PACKET   : positive := 5;
  signal clk        : std_logic := '0';
  signal rst        : std_logic := '1';
  signal s_valid, s_ready, s_last : std_logic := '0';
  signal m_valid, m_ready, m_last : std_logic := '0';
  signal s_data, m_data : std_logic_vector(7 downto 0) := (others => '0');
  signal level      : natural range 0 to 4;
  signal done       : boolean := false;
  signal max_level  : natural := 0;
  signal stalls_in, stalls_out : natural := 0;

  function word(i : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned((i * 37 + 11) mod 256, 8));
  end function;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity work.axis_fifo
    generic map (WIDTH => 8, DEPTH_LOG2 => 2)
    port map (clk, rst, s_valid, s_ready, s_data, s_last, m_valid, m_ready, m_data, m_last, level);

  source : process
    variable seed1 : positive := 17;
    variable seed2 : positive := 4242;
    variable r     : real;
    variable i     : natural := 0;
    variable idle  : natural := 0;
  begin
    wait until rising_edge(clk) and rst = '0';
    while i < N_WORDS loop
      uniform(seed1, seed2, r);
      if r < 0.3 then
        s_valid <= '0';
        idle := idle + 1;
        wait until rising_edge(clk);
      else
        s_valid <= '1';
        s_data  <= word(i);
        s_last  <= '1' when (i + 1) mod PACKET = 0 else '0';
        wait until rising_edge(clk);
        -- the beat transfers on the edge where ready was high
        if s_ready = '1' then
          i := i + 1;
        end if;
      end if;
    end loop;
    s_valid <= '0';
    stalls_in <= idle;
    wait;
  end process;

  sink : process
    variable seed1 : positive := 99;
    variable seed2 : positive := 7;
    variable r     : real;
    variable got   : natural := 0;
    variable pkts  : natural := 0;
    variable idle  : natural := 0;
    variable sum   : natural := 0;
  begin
    rst <= '1';
    wait for 3 * PERIOD;
    wait until falling_edge(clk);
    rst <= '0';
    while got < N_WORDS loop
      uniform(seed1, seed2, r);
      m_ready <= '1' when r >= 0.45 else '0';
      if r < 0.45 then
        idle := idle + 1;
      end if;
      wait until rising_edge(clk);
      if level > max_level then
        max_level <= level;
      end if;
      if m_valid = '1' and m_ready = '1' then
        assert m_data = word(got)
          report "word " & integer'image(got) & ": got " & to_hstring(m_data) & ", expected " & to_hstring(word(got))
          severity error;
        assert (m_last = '1') = ((got + 1) mod PACKET = 0)
          report "tlast wrong on word " & integer'image(got) severity error;
        if m_last = '1' then
          pkts := pkts + 1;
          report "packet " & integer'image(pkts) & " ends at word " & integer'image(got) & " at " & time'image(now);
        end if;
        sum := sum + to_integer(unsigned(m_data));
        got := got + 1;
      end if;
    end loop;
    m_ready <= '0';
    wait until rising_edge(clk);
    assert level = 0 report "fifo not empty at end: " & integer'image(level) severity error;
    report "received " & integer'image(got) & " words in " & integer'image(pkts) & " packets, sum "
      & integer'image(sum) & ", sink stalls " & integer'image(idle) & ", source stalls "
      & integer'image(stalls_in) & ", max level " & integer'image(max_level);
    std.env.finish;
  end process;
end architecture;
