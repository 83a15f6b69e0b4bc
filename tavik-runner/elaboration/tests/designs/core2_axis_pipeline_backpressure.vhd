-- Valid/ready register slices chained by a generate, with random stalls on both ends
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axis_pkg is
  type beat_t is record
    data : std_logic_vector(15 downto 0);
    last : std_logic;
    user : unsigned(1 downto 0);
  end record;
  constant BEAT_NONE : beat_t := (data => (others => '0'), last => '0', user => "00");
  type beat_array is array (natural range <>) of beat_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

-- Two-entry skid buffer: ready is registered, no combinational path from m_ready to s_ready
entity skid_slice is
  port (clk, rst : in std_logic;
        s_valid : in std_logic; s_ready : out std_logic; s_beat : in beat_t;
        m_valid : out std_logic; m_ready : in std_logic; m_beat : out beat_t);
end entity;

architecture rtl of skid_slice is
  signal main, skid : beat_t := BEAT_NONE;
  signal main_v, skid_v : std_logic := '0';
  signal rdy : std_logic := '1';
begin
  s_ready <= rdy;
  m_valid <= main_v;
  m_beat <= main;
  process (clk)
    variable take, give : boolean;
    variable n : natural range 0 to 3;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        main_v <= '0'; skid_v <= '0'; rdy <= '1';
      else
        take := s_valid = '1' and rdy = '1';
        give := main_v = '1' and m_ready = '1';
        n := 0;
        if main_v = '1' then n := n + 1; end if;
        if skid_v = '1' then n := n + 1; end if;
        if give and skid_v = '1' then
          main <= skid;
          if take then skid <= s_beat; else skid_v <= '0'; end if;
        elsif give then
          if take then main <= s_beat; else main_v <= '0'; end if;
        elsif take then
          if main_v = '0' then
            main <= s_beat; main_v <= '1';
          else
            skid <= s_beat; skid_v <= '1';
          end if;
        end if;
        if take then n := n + 1; end if;
        if give then n := n - 1; end if;
        rdy <= '1' when n < 2 else '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant STAGES : positive := 3;
  constant N_BEATS : positive := 48;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid, ready : std_logic_vector(0 to STAGES);
  signal beats : beat_array(0 to STAGES);
  signal lfsr : unsigned(7 downto 0) := x"5B";
  signal received : natural := 0;
  function make(k : natural) return beat_t is
    variable b : beat_t;
  begin
    b.data := std_logic_vector(to_unsigned((k * 1103 + 7) mod 65536, 16));
    b.last := '1' when k mod 8 = 7 else '0';
    b.user := to_unsigned(k mod 4, 2);
    return b;
  end function;
  signal stalls : natural := 0;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  chain : for i in 0 to STAGES - 1 generate
    s : entity work.skid_slice
      port map (clk => clk, rst => rst, s_valid => valid(i), s_ready => ready(i), s_beat => beats(i),
                m_valid => valid(i + 1), m_ready => ready(i + 1), m_beat => beats(i + 1));
  end generate;

  random : process (clk)
  begin
    if rising_edge(clk) then
      lfsr <= lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
    end if;
  end process;

  source : process (clk)
    variable idx : natural := 0;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        valid(0) <= '0';
      else
        if valid(0) = '1' and ready(0) = '1' then
          idx := idx + 1;
        end if;
        if valid(0) = '0' or ready(0) = '1' then
          if idx < N_BEATS and lfsr(0) = '1' then
            valid(0) <= '1';
            beats(0) <= make(idx);
          else
            valid(0) <= '0';
          end if;
        end if;
      end if;
    end if;
  end process;

  sink : process (clk)
  begin
    if rising_edge(clk) then
      ready(STAGES) <= lfsr(2) and not lfsr(7);
      if valid(STAGES) = '1' and ready(STAGES) = '1' then
        assert beats(STAGES) = make(received)
          report "beat " & integer'image(received) & " data " & to_hstring(beats(STAGES).data) severity error;
        received <= received + 1;
        if received = N_BEATS - 1 then
          finished <= true;
        end if;
      elsif valid(STAGES) = '1' then
        stalls <= stalls + 1;
      end if;
    end if;
  end process;

  -- a presented beat stays unchanged until it is taken, at every stage boundary
  monitors : for i in 0 to STAGES generate
    process (clk)
      variable held : boolean := false;
      variable last_beat : beat_t;
    begin
      if rising_edge(clk) then
        if held then
          assert valid(i) = '1' and beats(i) = last_beat report "beat dropped at stage " & integer'image(i) severity error;
        end if;
        held := valid(i) = '1' and ready(i) = '0';
        last_beat := beats(i);
      end if;
    end process;
  end generate;

  process
  begin
    wait for 22 ns;
    rst <= '0';
    wait until finished;
    report "received " & integer'image(received) & " beats, sink stalled " & integer'image(stalls)
      & " cycles, at " & time'image(now);
    wait;
  end process;
end architecture;
