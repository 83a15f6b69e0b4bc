library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- AXI-stream register slice with a skid register: full throughput, registered ready.
entity skid_buffer is
  generic (W : positive := 8);
  port (
    clk, rst : in  std_logic;
    s_valid  : in  std_logic;
    s_ready  : out std_logic;
    s_data   : in  std_logic_vector(W - 1 downto 0);
    s_last   : in  std_logic;
    m_valid  : out std_logic;
    m_ready  : in  std_logic;
    m_data   : out std_logic_vector(W - 1 downto 0);
    m_last   : out std_logic);
end entity;

architecture rtl of skid_buffer is
  type beat_t is record
    data : std_logic_vector(W - 1 downto 0);
    last : std_logic;
  end record;
  signal main, skid : beat_t := ((others => '0'), '0');
  signal main_valid, skid_valid : std_logic := '0';
  signal ready_i : std_logic := '0';
begin
  s_ready <= ready_i;
  m_valid <= main_valid;
  m_data  <= main.data;
  m_last  <= main.last;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        main_valid <= '0';
        skid_valid <= '0';
        ready_i <= '0';
      else
        ready_i <= '1';
        if main_valid = '0' or m_ready = '1' then
          -- output register free: fill it from the skid register first
          if skid_valid = '1' then
            main <= skid;
            main_valid <= '1';
            skid_valid <= '0';
          elsif s_valid = '1' and ready_i = '1' then
            main <= (s_data, s_last);
            main_valid <= '1';
          else
            main_valid <= '0';
          end if;
        elsif s_valid = '1' and ready_i = '1' then
          -- output stalled: park the accepted beat
          skid <= (data => s_data, last => s_last);
          skid_valid <= '1';
          ready_i <= '0';
        end if;
        if skid_valid = '1' and not (main_valid = '0' or m_ready = '1') then
          ready_i <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_valid, s_ready, s_last, m_valid, m_ready, m_last : std_logic := '0';
  signal s_data, m_data : std_logic_vector(7 downto 0) := (others => '0');
  signal mid_valid, mid_ready, mid_last : std_logic;
  signal mid_data : std_logic_vector(7 downto 0);
  signal running : boolean := true;
  constant COUNT : natural := 30;
  signal sent, received : natural := 0;
begin
  clk <= not clk after 5 ns when running;

  -- two slices in a chain
  s1 : entity work.skid_buffer port map (clk, rst, s_valid, s_ready, s_data, s_last,
                                         mid_valid, mid_ready, mid_data, mid_last);
  s2 : entity work.skid_buffer port map (clk, rst, mid_valid, mid_ready, mid_data, mid_last,
                                         m_valid, m_ready, m_data, m_last);

  source : process
    variable n : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    while n < COUNT loop
      -- valid drops on a fixed pattern, and stays up until the beat is taken
      if n mod 7 = 3 and s_valid = '0' then
        s_valid <= '0';
        wait until rising_edge(clk);
      end if;
      s_valid <= '1';
      s_data <= std_logic_vector(to_unsigned(n * 3 + 1, 8));
      s_last <= '1' when n mod 10 = 9 else '0';
      wait until rising_edge(clk) and s_ready = '1';
      n := n + 1;
      sent <= n;
      s_valid <= '0';
    end loop;
    wait;
  end process;

  sink : process
    variable n, errors, lasts, stalls : natural := 0;
  begin
    while n < COUNT loop
      -- ready follows a pattern that stalls the output
      if (received mod 5) = 2 then
        m_ready <= '0';
        stalls := stalls + 1;
        wait until rising_edge(clk);
        wait until rising_edge(clk);
      end if;
      m_ready <= '1';
      wait until rising_edge(clk) and m_valid = '1';
      if m_data /= std_logic_vector(to_unsigned(n * 3 + 1, 8)) then
        errors := errors + 1;
        report "beat " & integer'image(n) & " is " & to_hstring(m_data) severity error;
      end if;
      if m_last = '1' then
        lasts := lasts + 1;
      end if;
      n := n + 1;
      received <= n;
      wait for 0 ns;
    end loop;
    m_ready <= '0';
    report "received " & integer'image(n) & " beats, " & integer'image(lasts) & " packets, "
      & integer'image(errors) & " errors, " & integer'image(stalls) & " stalls, at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
