library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package stream_pkg is
  type stream_t is record
    data : std_logic_vector;
    valid : std_logic;
    last : std_logic;
  end record;
  type stream_arr is array (natural range <>) of stream_t;
  function or_reduce_valid(s : stream_arr) return std_logic;
end package;
package body stream_pkg is
  function or_reduce_valid(s : stream_arr) return std_logic is
    variable r : std_logic := '0';
  begin
    for i in s'range loop
      r := r or s(i).valid;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;
-- round-robin arbiter over N streams, packet-locked
entity rr_arb is
  port (clk, rst : in std_logic;
        s : in stream_arr; s_ready : out std_logic_vector;
        m : out stream_t; m_ready : in std_logic; grant_o : out natural);
end entity;
architecture rtl of rr_arb is
  constant N : natural := s'length;
  signal grant : natural range 0 to N - 1 := 0;
  signal locked : boolean := false;
begin
  assert s_ready'length = N report "ready width" severity failure;
  grant_o <= grant;
  process (all)
  begin
    m.data <= s(grant).data;
    m.last <= s(grant).last;
    m.valid <= s(grant).valid when locked else '0';
    s_ready <= (s_ready'range => '0');
    if locked then s_ready(s_ready'low + grant) <= m_ready; end if;
  end process;
  process (clk)
    variable nxt : natural;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        locked <= false; grant <= 0;
      elsif not locked then
        for k in 1 to N loop
          nxt := (grant + k) mod N;
          if s(nxt).valid = '1' then
            grant <= nxt; locked <= true;
            exit;
          end if;
        end loop;
      elsif s(grant).valid = '1' and m_ready = '1' and s(grant).last = '1' then
        locked <= false;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal srcs : stream_arr(0 to N - 1)(data(11 downto 0));
  signal readies : std_logic_vector(N - 1 downto 0);
  signal m : stream_t(data(11 downto 0));
  signal m_ready : std_logic := '1';
  signal grant : natural;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.rr_arb port map (clk => clk, rst => rst, s => srcs, s_ready => readies, m => m, m_ready => m_ready, grant_o => grant);

  gen : for i in 0 to N - 1 generate
    process
      variable seq : natural := 0;
    begin
      srcs(i).valid <= '0'; srcs(i).last <= '0'; srcs(i).data <= (others => '0');
      wait until rst = '0';
      for p in 0 to 19 loop
        for w in 0 to (p + i) mod 4 loop
          srcs(i).valid <= '1';
          srcs(i).data <= std_logic_vector(to_unsigned(i * 1024 + seq, 12));
          srcs(i).last <= '1' when w = (p + i) mod 4 else '0';
          loop
            wait until rising_edge(clk);
            exit when readies(i) = '1';
          end loop;
          seq := seq + 1;
        end loop;
        srcs(i).valid <= '0';
        for d in 0 to i loop wait until rising_edge(clk); end loop;
      end loop;
      wait;
    end process;
  end generate;

  sink : process
    variable pkts, words : natural := 0;
    variable per_src : integer_vector(0 to N - 1) := (others => 0);
    variable cur : integer := -1;
    variable errs : natural := 0;
    variable src : natural;
    variable cyc : natural := 0;
  begin
    wait for 22 ns; rst <= '0';
    while pkts < 20 * N and cyc < 20000 loop
      m_ready <= '0' when cyc mod 5 = 3 else '1';
      wait until rising_edge(clk);
      cyc := cyc + 1;
      if m.valid = '1' and m_ready = '1' then
        src := to_integer(unsigned(m.data(11 downto 10)));
        if cur = -1 then cur := src; elsif cur /= src then errs := errs + 1; end if;
        if to_integer(unsigned(m.data(9 downto 0))) /= per_src(src) then
          errs := errs + 1;
          report "source " & integer'image(src) & " word " & to_hstring(m.data) severity error;
        end if;
        per_src(src) := per_src(src) + 1;
        words := words + 1;
        if m.last = '1' then pkts := pkts + 1; cur := -1; end if;
      end if;
    end loop;
    report "packets " & integer'image(pkts) & " words " & integer'image(words) & " per source " & integer'image(per_src(0)) & "/"
      & integer'image(per_src(1)) & "/" & integer'image(per_src(2)) & " errors " & integer'image(errs) & " cycles " & integer'image(cyc);
    assert errs = 0 severity failure;
    stop <= true;
    std.env.finish;
  end process;
end architecture;
