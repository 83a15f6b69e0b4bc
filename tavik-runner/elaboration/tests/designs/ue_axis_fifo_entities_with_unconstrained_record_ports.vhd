-- An AXI-stream FIFO between a source and a sink BFM, each an entity whose bus port is of a record type
-- with unconstrained vector fields; the widths come from the signals of the bench through the port maps.
-- The BFMs keep copies of the bus declared with 'subtype and 'element of their ports.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    data : std_logic_vector;
    user : std_logic_vector;
    valid : std_logic;
    last : std_logic;
  end record;
  type ready_t is record
    ready : std_logic;
    credits : unsigned;
  end record;
  function image(s : stream_t) return string;
end package;

package body stream_pkg is
  function image(s : stream_t) return string is
  begin
    return "data=" & to_hstring(s.data) & " user=" & to_string(s.user) & " valid=" & std_logic'image(s.valid) &
           " last=" & std_logic'image(s.last);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_fifo is
  generic (DEPTH : positive := 4);
  port (
    clk : in std_logic;
    s_in : in stream_t;
    s_in_ready : out ready_t;
    s_out : out stream_t;
    s_out_ready : in std_logic
  );
end entity;

architecture rtl of stream_fifo is
  type mem_t is array (0 to DEPTH - 1) of s_in'subtype;
  signal mem : mem_t;
  signal count : natural range 0 to DEPTH := 0;
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
begin
  s_in_ready.ready <= '1' when count < DEPTH else '0';
  s_in_ready.credits <= to_unsigned(DEPTH - count, s_in_ready.credits'length);
  s_out.data <= mem(rd).data;
  s_out.user <= mem(rd).user;
  s_out.last <= mem(rd).last;
  s_out.valid <= '1' when count > 0 else '0';

  process (clk)
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      push := s_in.valid = '1' and count < DEPTH;
      pop := count > 0 and s_out_ready = '1';
      if push then
        mem(wr) <= s_in;
        wr <= (wr + 1) mod DEPTH;
      end if;
      if pop then
        rd <= (rd + 1) mod DEPTH;
      end if;
      if push and not pop then
        count <= count + 1;
      elsif pop and not push then
        count <= count - 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_source is
  generic (PACKETS : positive; SEED : natural);
  port (clk : in std_logic; m : out stream_t; m_ready : in ready_t; done : out boolean);
end entity;

architecture bfm of stream_source is
begin
  process
    variable word : m.data'subtype;
    variable bit_of_user : m.user'element;
    variable user : m.user'subtype;
    variable lfsr : unsigned(15 downto 0) := to_unsigned(SEED, 16);
    variable min_credits : natural := natural'high;
  begin
    done <= false;
    m.valid <= '0';
    m.last <= '0';
    m.data <= (m.data'range => '0');
    m.user <= (m.user'range => '0');
    wait until rising_edge(clk);
    for p in 1 to PACKETS loop
      for w in 1 to p + 1 loop
        lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
        word := std_logic_vector(resize(lfsr, word'length));
        bit_of_user := '1' when w = 1 else '0';
        m.data <= word;
        user := (user'range => '0');
        user(user'left) := bit_of_user;
        user(user'right) := '1' when w mod 2 = 0 else '0';
        m.user <= user;
        m.valid <= '1';
        m.last <= '1' when w = p + 1 else '0';
        loop
          wait until rising_edge(clk);
          if to_integer(m_ready.credits) < min_credits then
            min_credits := to_integer(m_ready.credits);
          end if;
          exit when m_ready.ready = '1';
        end loop;
      end loop;
      m.valid <= '0';
      wait until rising_edge(clk);
    end loop;
    report "source done, lowest credit count " & integer'image(min_credits) & ", data width " &
           integer'image(word'length) & ", user width " & integer'image(m.user'length);
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_sink is
  generic (STALL_EVERY : positive);
  port (clk : in std_logic; s : in stream_t; s_ready : out std_logic; words, packets : out natural);
end entity;

architecture bfm of stream_sink is
begin
  process (clk)
    variable n_words, n_packets, cycle : natural := 0;
    variable first : s'subtype;
  begin
    if rising_edge(clk) then
      cycle := cycle + 1;
      if s.valid = '1' and s_ready = '1' then
        n_words := n_words + 1;
        if s.user(s.user'left) = '1' then
          first := s;
        end if;
        if s.last = '1' then
          n_packets := n_packets + 1;
          report "packet " & integer'image(n_packets) & " first word " & image(first) & " last " & to_hstring(s.data);
        end if;
      end if;
      s_ready <= '0' when cycle mod STALL_EVERY = 0 else '1';
      words <= n_words;
      packets <= n_packets;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant N_PACKETS : positive := 4;
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal a, b : stream_t(data(11 downto 0), user(2 downto 0));
  signal a_ready : ready_t(credits(2 downto 0));
  signal b_ready : std_logic;
  signal done : boolean;
  signal words, packets : natural;
begin
  clk <= not clk after 5 ns when running;
  src : entity work.stream_source generic map (PACKETS => N_PACKETS, SEED => 16#ace1#)
    port map (clk => clk, m => a, m_ready => a_ready, done => done);
  fifo : entity work.stream_fifo generic map (DEPTH => 3)
    port map (clk => clk, s_in => a, s_in_ready => a_ready, s_out => b, s_out_ready => b_ready);
  snk : entity work.stream_sink generic map (STALL_EVERY => 3)
    port map (clk => clk, s => b, s_ready => b_ready, words => words, packets => packets);

  check : process
  begin
    wait until done;
    wait until packets = N_PACKETS for 500 ns;
    assert packets = N_PACKETS report "only " & integer'image(packets) & " packets arrived" severity error;
    assert words = 14 report "words: " & integer'image(words) severity error;
    report "sink saw " & integer'image(words) & " words in " & integer'image(packets) & " packets; bus " &
           image(b);
    running <= false;
    wait;
  end process;
end architecture;
