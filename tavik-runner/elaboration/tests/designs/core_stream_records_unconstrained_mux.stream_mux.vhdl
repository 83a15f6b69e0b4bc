library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

-- N input streams onto one, round robin between packets
entity stream_mux is
  generic (N : positive := 3);
  port (
    clk, rst : in std_logic;
    s_in     : in stream_array(0 to N - 1);
    s_ready  : out std_logic_vector(0 to N - 1);
    m_out    : out stream_t;
    m_ready  : in std_logic;
    m_src    : out std_logic_vector(clog2(N) - 1 downto 0));
end entity;

architecture rtl of stream_mux is
  constant SEL_W : natural := clog2(N);
  signal cur : natural range 0 to N - 1 := 0;
  signal locked : boolean := false;
begin
  process (clk)
    variable next_src : natural range 0 to N - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cur <= 0;
        locked <= false;
      elsif not locked then
        for k in 1 to N loop
          next_src := (cur + k) mod N;
          if s_in(next_src).valid = '1' then
            cur <= next_src;
            locked <= true;
            exit;
          end if;
        end loop;
      elsif s_in(cur).valid = '1' and s_in(cur).last = '1' and m_ready = '1' then
        locked <= false;
      end if;
    end if;
  end process;

  m_out.data <= s_in(cur).data;
  m_out.keep <= s_in(cur).keep;
  m_out.valid <= s_in(cur).valid when locked else '0';
  m_out.last <= s_in(cur).last;
  m_src <= to_slv(cur, SEL_W);

  g_ready : for i in 0 to N - 1 generate
    s_ready(i) <= m_ready when locked and cur = i else '0';
  end generate;
end architecture;
