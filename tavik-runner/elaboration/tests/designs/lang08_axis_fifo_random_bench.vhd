library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package axis_pkg is
  function clog2(n : positive) return natural;
  type axis_t is record
    tdata  : std_logic_vector;
    tvalid : std_logic;
    tlast  : std_logic;
  end record;
  type axis_array is array (natural range <>) of axis_t;
end package;
package body axis_pkg is
  function clog2(n : positive) return natural is
  begin
    return natural(ceil(log2(real(n))));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;
entity axis_fifo is
  generic (DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    s_axis : in axis_t;
    s_ready : out std_logic;
    m_axis : out axis_t;
    m_ready : in std_logic;
    level : out natural range 0 to DEPTH
  );
end entity;
architecture rtl of axis_fifo is
  constant AW : natural := clog2(DEPTH);
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(s_axis.tdata'length downto 0);
  signal mem : mem_t;
  signal rd, wr : unsigned(AW - 1 downto 0) := (others => '0');
  signal count : natural range 0 to DEPTH := 0;
begin
  s_ready <= '1' when count < DEPTH else '0';
  m_axis.tvalid <= '1' when count > 0 else '0';
  m_axis.tdata <= mem(to_integer(rd))(s_axis.tdata'length - 1 downto 0);
  m_axis.tlast <= mem(to_integer(rd))(s_axis.tdata'length);
  level <= count;
  process (clk)
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= (others => '0'); wr <= (others => '0'); count <= 0;
      else
        push := s_axis.tvalid = '1' and count < DEPTH;
        pop := m_ready = '1' and count > 0;
        if push then
          mem(to_integer(wr)) <= s_axis.tlast & s_axis.tdata;
          wr <= wr + 1;
        end if;
        if pop then rd <= rd + 1; end if;
        if push and not pop then count <= count + 1;
        elsif pop and not push then count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.axis_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s, m : axis_t(tdata(11 downto 0));
  signal s_ready, m_ready : std_logic;
  signal level : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut: entity work.axis_fifo generic map (DEPTH => 4)
    port map (clk => clk, rst => rst, s_axis => s, s_ready => s_ready, m_axis => m, m_ready => m_ready, level => level);
  prod: process
    variable seed1, seed2 : positive := 7;
    variable r : real;
  begin
    s <= (tdata => (others => '0'), tvalid => '0', tlast => '0');
    wait until rising_edge(clk);
    rst <= '0';
    for i in 0 to 9 loop
      s.tdata <= std_logic_vector(to_unsigned(i * 100, 12));
      s.tvalid <= '1';
      s.tlast <= '1' when i = 9 else '0';
      wait until rising_edge(clk) and s_ready = '1';
      s.tvalid <= '0';
      uniform(seed1, seed2, r);
      for k in 1 to integer(r * 2.0) loop wait until rising_edge(clk); end loop;
    end loop;
    wait;
  end process;
  cons: process
    variable seed1, seed2 : positive := 3;
    variable r : real;
    variable got : natural := 0;
  begin
    m_ready <= '0';
    loop
      uniform(seed1, seed2, r);
      m_ready <= '1' when r > 0.4 else '0';
      wait until rising_edge(clk);
      if m.tvalid = '1' and m_ready = '1' then
        assert to_integer(unsigned(m.tdata)) = got * 100 report "bad data " & to_hstring(m.tdata) severity error;
        got := got + 1;
        exit when m.tlast = '1';
      end if;
    end loop;
    report "received " & integer'image(got) & " at " & time'image(now) & " clog2(5)=" & integer'image(clog2(5));
    done <= true;
    wait;
  end process;
end architecture;
