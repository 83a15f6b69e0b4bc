library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axis_pkg is
  type beat_t is record
    data : std_logic_vector(15 downto 0);
    keep : std_logic_vector(1 downto 0);
    last : boolean;
    id   : natural range 0 to 3;
  end record;
  constant EMPTY_BEAT : beat_t := (data => (others => '0'), keep => "00", last => false, id => 0);
  function image(b : beat_t) return string;
end package;

package body axis_pkg is
  function image(b : beat_t) return string is
  begin
    return "{" & to_hstring(b.data) & " keep " & to_string(b.keep) & " id " & integer'image(b.id)
      & (1 to 1 => ' ') & boolean'image(b.last) & "}";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

-- skid-free FIFO over any element type
entity stream_fifo is
  generic (type elem_t; DEPTH : positive; RESET_VALUE : elem_t);
  port (
    clk, rst : in  std_logic;
    s_valid  : in  std_logic;
    s_ready  : out std_logic;
    s_elem   : in  elem_t;
    m_valid  : out std_logic;
    m_ready  : in  std_logic;
    m_elem   : out elem_t);
end entity;

architecture rtl of stream_fifo is
  type store_t is array (0 to DEPTH - 1) of elem_t;
  signal store      : store_t := (others => RESET_VALUE);
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
  signal fill       : natural range 0 to DEPTH := 0;
begin
  s_ready <= '1' when fill < DEPTH and rst = '0' else '0';
  m_valid <= '1' when fill > 0 else '0';
  m_elem  <= store(head);

  process (clk)
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        head <= 0;
        tail <= 0;
        fill <= 0;
      else
        push := s_valid = '1' and fill < DEPTH;
        pop  := m_ready = '1' and fill > 0;
        if push then
          store(tail) <= s_elem;
          tail <= (tail + 1) mod DEPTH;
        end if;
        if pop then
          head <= (head + 1) mod DEPTH;
        end if;
        if push and not pop then
          fill <= fill + 1;
        elsif pop and not push then
          fill <= fill - 1;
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

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 30;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_valid, s_ready, m_valid, m_ready : std_logic := '0';
  signal s_beat, m_beat : beat_t := EMPTY_BEAT;
  signal n_valid, n_ready : std_logic := '0';
  signal n_in, n_out : integer := 0;
  signal finished : boolean := false;

  impure function beat(i : natural) return beat_t is
    variable keep : std_logic_vector(1 downto 0);
  begin
    keep := "11" when i mod 7 /= 6 else "01";
    return (data => std_logic_vector(to_unsigned(i * 1021 mod 65536, 16)),
            keep => keep, last => i mod 7 = 6, id => i mod 4);
  end function;
begin
  clk <= not clk after 4 ns when not finished;
  rst <= '0' after 20 ns;

  beats : entity work.stream_fifo
    generic map (elem_t => beat_t, DEPTH => 3, RESET_VALUE => EMPTY_BEAT)
    port map (clk, rst, s_valid, s_ready, s_beat, m_valid, m_ready, m_beat);

  ints : entity work.stream_fifo
    generic map (elem_t => integer, DEPTH => 2, RESET_VALUE => -1)
    port map (clk, rst, n_valid, open, n_in, open, n_ready, n_out);

  producer : process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable i : natural := 0;
  begin
    wait until rst = '0';
    while i < N loop
      wait until rising_edge(clk);
      if s_valid = '1' and s_ready = '1' then
        i := i + 1;
      end if;
      uniform(s1, s2, r);
      if i < N and r > 0.25 then
        s_valid <= '1';
        s_beat  <= beat(i);
      else
        s_valid <= '0';
      end if;
    end loop;
    s_valid <= '0';
    wait;
  end process;

  consumer : process
    variable s1, s2 : positive := 123;
    variable r : real;
    variable got, frames : natural := 0;
    variable stall_run, worst_run : natural := 0;
  begin
    wait until rst = '0';
    while got < N loop
      wait until rising_edge(clk);
      if m_valid = '1' and m_ready = '1' then
        assert m_beat = beat(got) report "beat " & integer'image(got) & " is " & image(m_beat)
          & ", expected " & image(beat(got)) severity error;
        if m_beat.last then
          frames := frames + 1;
          report "frame " & integer'image(frames) & " closed by " & image(m_beat);
        end if;
        got := got + 1;
      end if;
      uniform(s1, s2, r);
      m_ready <= '1' when r > 0.4 else '0';
      stall_run := stall_run + 1 when r <= 0.4 else 0;
      if stall_run > worst_run then
        worst_run := stall_run;
      end if;
    end loop;
    report integer'image(got) & " beats, " & integer'image(frames) & " frames, longest stall "
      & integer'image(worst_run) & " cycles, at " & time'image(now);
    -- the integer FIFO: two writes, then read them back
    n_valid <= '1';
    n_in <= 41;
    wait until rising_edge(clk);
    n_in <= 42;
    wait until rising_edge(clk);
    n_valid <= '0';
    n_ready <= '1';
    wait until rising_edge(clk);
    assert n_out = 41 report "pop shows in the same delta" severity error;
    wait for 1 ns;
    report "int fifo head after first pop: " & integer'image(n_out);
    assert n_out = 42 severity error;
    finished <= true;
    std.env.finish;
  end process;
end architecture;
