library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- a pulse crossing from one clock domain to another with a toggle and a two-stage synchronizer
entity pulse_sync is
  port (src_clk, src_pulse, dst_clk : in std_logic; dst_pulse : out std_logic);
end entity;

architecture toggle of pulse_sync is
  signal t : std_logic := '0';
  signal s : std_logic_vector(2 downto 0) := "000";
begin
  process (src_clk)
  begin
    if rising_edge(src_clk) then
      if src_pulse = '1' then
        t <= not t;
      end if;
    end if;
  end process;
  process (dst_clk)
  begin
    if rising_edge(dst_clk) then
      s <= s(1 downto 0) & t;
    end if;
  end process;
  dst_pulse <= s(2) xor s(1);
end architecture;

-- a variant that registers the output once more
architecture toggle_reg of pulse_sync is
  signal t : std_logic := '0';
  signal s : std_logic_vector(2 downto 0) := "000";
  signal p : std_logic := '0';
begin
  process (src_clk)
  begin
    if rising_edge(src_clk) then
      t <= t xor src_pulse;
    end if;
  end process;
  process (dst_clk)
  begin
    if rising_edge(dst_clk) then
      s <= s(1 downto 0) & t;
      p <= s(2) xor s(1);
    end if;
  end process;
  dst_pulse <= p;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity event_counter is
  generic (WIDTH : positive := 8);
  port (clk, rst, inc : in std_logic; count : out unsigned(WIDTH - 1 downto 0));
end entity;

architecture rtl of event_counter is
  signal c : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  count <= c;
  process (clk, rst)
  begin
    if rst = '1' then
      c <= (others => '0');
    elsif rising_edge(clk) then
      if inc = '1' then
        c <= c + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture test of tb is
  constant N : positive := 3;
  type period_array is array (0 to N - 1) of time;
  constant DST_PERIOD : period_array := (7 ns, 13 ns, 4 ns);
  constant SRC_PERIOD : time := 10 ns;

  component pulse_sync is
    port (src_clk, src_pulse, dst_clk : in std_logic; dst_pulse : out std_logic);
  end component;

  signal src_clk : std_logic := '0';
  signal dst_clk : std_logic_vector(0 to N - 1) := (others => '0');
  signal rst : std_logic := '1';
  signal src_pulse : std_logic := '0';
  signal dst_pulse : std_logic_vector(0 to N - 1);
  type count_array is array (0 to N - 1) of unsigned(7 downto 0);
  signal counts : count_array;
  signal running : boolean := true;
  signal sent : natural := 0;

  type stats_t is record
    pulses : natural;
    first  : time;
    last   : time;
  end record;
  type stats_array is array (0 to N - 1) of stats_t;
begin
  -- two kinds of clock process: one with a wait, one with a concurrent assignment
  src_gen : process
  begin
    while running loop
      src_clk <= '1';
      wait for SRC_PERIOD / 2;
      src_clk <= '0';
      wait for SRC_PERIOD / 2;
    end loop;
    wait;
  end process;

  domains : for i in 0 to N - 1 generate
    dst_clk(i) <= not dst_clk(i) after DST_PERIOD(i) / 2 when running;
    sync : pulse_sync port map (src_clk, src_pulse, dst_clk(i), dst_pulse(i));
    cnt : entity work.event_counter generic map (WIDTH => 8)
      port map (clk => dst_clk(i), rst => rst, inc => dst_pulse(i), count => counts(i));
  end generate;

  stim : process
    variable gap : natural := 1;
  begin
    wait for 25 ns;
    rst <= '0';
    for k in 1 to 12 loop
      wait until rising_edge(src_clk);
      src_pulse <= '1';
      wait until rising_edge(src_clk);
      src_pulse <= '0';
      sent <= sent + 1;
      -- wide enough gaps for the slowest domain
      for w in 1 to 3 + gap loop
        wait until rising_edge(src_clk);
      end loop;
      gap := (gap * 3) mod 5;
    end loop;
    wait for 200 ns;
    running <= false;
    wait;
  end process;

  monitor : process
    variable st : stats_array := (others => (0, 0 ns, 0 ns));
    variable prev : std_logic_vector(0 to N - 1) := (others => '0');
  begin
    wait until dst_pulse'event or not running;
    if not running then
      for i in 0 to N - 1 loop
        report "domain " & integer'image(i) & " period " & time'image(DST_PERIOD(i))
          & " pulses " & integer'image(st(i).pulses) & " count " & integer'image(to_integer(counts(i)))
          & " first " & time'image(st(i).first) & " last " & time'image(st(i).last);
        assert to_integer(counts(i)) = sent
          report "domain " & integer'image(i) & " lost pulses" severity error;
      end loop;
      report "end at " & time'image(now) & " sent " & integer'image(sent);
      wait;
    end if;
    for i in 0 to N - 1 loop
      if prev(i) /= '1' and dst_pulse(i) = '1' then
        if st(i).pulses = 0 then
          st(i).first := now;
        end if;
        st(i).pulses := st(i).pulses + 1;
        st(i).last := now;
      end if;
    end loop;
    prev := dst_pulse;
  end process;
end architecture;

configuration mixed of tb is
  for test
    for domains(0)
      for sync : pulse_sync
        use entity work.pulse_sync(toggle);
      end for;
    end for;
    for domains(1 to 2)
      for sync : pulse_sync
        use entity work.pulse_sync(toggle_reg);
      end for;
    end for;
  end for;
end configuration;
