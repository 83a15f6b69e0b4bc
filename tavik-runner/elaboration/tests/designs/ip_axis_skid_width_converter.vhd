-- AXI-stream skid buffer (registered ready, two-entry) and a 32-to-8 width
-- down-converter with tlast, driven by a random-stall source and sink;
-- the sink checks byte order and packet boundaries.
library ieee;
use ieee.std_logic_1164.all;

entity axis_skid is
  generic (W : positive);
  port (
    clk, rst : in std_logic;
    s_valid : in std_logic; s_ready : out std_logic;
    s_data : in std_logic_vector(W - 1 downto 0); s_last : in std_logic;
    m_valid : out std_logic; m_ready : in std_logic;
    m_data : out std_logic_vector(W - 1 downto 0); m_last : out std_logic);
end entity;

architecture rtl of axis_skid is
  type slot is record
    data : std_logic_vector(W - 1 downto 0);
    last : std_logic;
    full : boolean;
  end record;
  signal main, skid : slot := ((others => '0'), '0', false);
begin
  s_ready <= '1' when not skid.full else '0';
  m_valid <= '1' when main.full else '0';
  m_data <= main.data;
  m_last <= main.last;
  process (clk)
    variable take_in, take_out : boolean;
  begin
    if rising_edge(clk) then
      take_in := s_valid = '1' and not skid.full;
      take_out := m_ready = '1' and main.full;
      if rst = '1' then
        main.full <= false;
        skid.full <= false;
      elsif take_out or not main.full then
        if skid.full then
          main <= skid;
          skid.full <= false;
          if take_in then
            skid <= (s_data, s_last, true);
          end if;
        elsif take_in then
          main <= (s_data, s_last, true);
        else
          main.full <= false;
        end if;
      elsif take_in then
        skid <= (s_data, s_last, true);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity axis_downsize is
  generic (RATIO : positive := 4; W : positive := 8);
  port (
    clk, rst : in std_logic;
    s_valid : in std_logic; s_ready : out std_logic;
    s_data : in std_logic_vector(RATIO * W - 1 downto 0); s_last : in std_logic;
    m_valid : out std_logic; m_ready : in std_logic;
    m_data : out std_logic_vector(W - 1 downto 0); m_last : out std_logic);
end entity;

architecture rtl of axis_downsize is
  signal buf : std_logic_vector(RATIO * W - 1 downto 0);
  signal last : std_logic;
  signal lane : natural range 0 to RATIO - 1 := 0;
  signal loaded : boolean := false;
begin
  s_ready <= '1' when not loaded else '0';
  m_valid <= '1' when loaded else '0';
  m_data <= buf(W * lane + W - 1 downto W * lane);
  m_last <= last when lane = RATIO - 1 else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        loaded <= false;
        lane <= 0;
      elsif not loaded then
        if s_valid = '1' then
          buf <= s_data;
          last <= s_last;
          loaded <= true;
          lane <= 0;
        end if;
      elsif m_ready = '1' then
        if lane = RATIO - 1 then
          loaded <= false;
          lane <= 0;
        else
          lane <= lane + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.uniform;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal a_valid, a_ready, a_last, b_valid, b_ready, b_last : std_logic;
  signal c_valid, c_ready, c_last : std_logic;
  signal a_data, b_data : std_logic_vector(31 downto 0);
  signal c_data : std_logic_vector(7 downto 0);
  signal running : boolean := true;
  constant WORDS : positive := 12;
begin
  clk <= not clk after 5 ns when running;

  skid : entity work.axis_skid generic map (W => 32)
    port map (clk, rst, a_valid, a_ready, a_data, a_last, b_valid, b_ready, b_data, b_last);
  down : entity work.axis_downsize
    port map (clk, rst, b_valid, b_ready, b_data, b_last, c_valid, c_ready, c_data, c_last);

  source : process
    variable s1, s2 : positive := 17;
    variable r : real;
    variable n : natural := 0;
  begin
    a_valid <= '0';
    wait until rising_edge(clk);
    rst <= '0';
    while n < WORDS loop
      uniform(s1, s2, r);
      if r < 0.7 then
        a_valid <= '1';
        a_data <= std_logic_vector(to_unsigned(4 * n + 3, 8) & to_unsigned(4 * n + 2, 8)
                                   & to_unsigned(4 * n + 1, 8) & to_unsigned(4 * n, 8));
        a_last <= '1' when n mod 3 = 2 else '0';
        loop
          wait until rising_edge(clk);
          exit when a_ready = '1';
        end loop;
        n := n + 1;
      else
        a_valid <= '0';
        wait until rising_edge(clk);
      end if;
    end loop;
    a_valid <= '0';
    wait;
  end process;

  sink : process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable expect, packets, stalls : natural := 0;
  begin
    while expect < 4 * WORDS loop
      uniform(s1, s2, r);
      c_ready <= '1' when r < 0.6 else '0';
      wait until rising_edge(clk);
      if c_ready = '1' and c_valid = '1' then
        assert to_integer(unsigned(c_data)) = expect
          report "byte " & integer'image(to_integer(unsigned(c_data))) & " expected "
                 & integer'image(expect) severity error;
        assert (c_last = '1') = (expect mod 12 = 11) report "tlast misplaced" severity error;
        if c_last = '1' then
          packets := packets + 1;
        end if;
        expect := expect + 1;
      elsif c_valid = '1' then
        stalls := stalls + 1;
      end if;
    end loop;
    report "axis: " & integer'image(expect) & " bytes, " & integer'image(packets)
      & " packets, sink stalls " & integer'image(stalls) & ", done at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
