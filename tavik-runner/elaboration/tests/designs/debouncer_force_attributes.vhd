-- A debounced push-button controller with a glitch filter, observed through signal attributes,
-- delays, a guarded latch block, a postponed monitor and force/release from the test bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debouncer is
  generic (STABLE_CYCLES : positive := 4);
  port (clk, rst : in std_logic;
        btn : in std_logic;
        level : out std_logic;
        press : out std_logic);
end entity;

architecture rtl of debouncer is
  type state_t is (S_LOW, S_RISING, S_HIGH, S_FALLING);
  signal state, next_state : state_t;
  signal cnt : unsigned(3 downto 0) := (others => '0');
  signal cnt_done : std_logic;
  signal sync : std_logic_vector(1 to 2);
begin
  -- two-process Moore machine
  regs : process (clk, rst)
  begin
    if rst = '1' then
      state <= S_LOW;
      cnt <= (others => '0');
      sync <= "00";
    elsif rising_edge(clk) then
      sync <= btn & sync(1);
      state <= next_state;
      if next_state /= state then
        cnt <= (others => '0');
      elsif cnt_done = '0' then
        cnt <= cnt + 1;
      end if;
    end if;
  end process;

  cnt_done <= '1' when cnt = STABLE_CYCLES - 1 else '0';

  comb : process (all)
  begin
    next_state <= state;
    case state is
      when S_LOW =>
        if sync(2) = '1' then next_state <= S_RISING; end if;
      when S_RISING =>
        if sync(2) = '0' then
          next_state <= S_LOW;
        elsif cnt_done = '1' then
          next_state <= S_HIGH;
        end if;
      when S_HIGH =>
        if sync(2) = '0' then next_state <= S_FALLING; end if;
      when S_FALLING =>
        next_state <= S_HIGH when sync(2) = '1' else S_LOW when cnt_done = '1' else S_FALLING;
    end case;
  end process;

  outputs : process (all)
  begin
    with state select level <=
      '1' when S_HIGH | S_FALLING,
      '0' when others;
    press <= '1' when state = S_RISING and cnt_done = '1' and sync(2) = '1' else '0';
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
  signal btn : std_logic := '0';
  signal level, press : std_logic;
  signal done : boolean := false;
  signal presses : natural := 0;
  signal clk_edges : natural := 0;
  signal level_d : std_logic;
  signal pulse : std_logic := '0';
  signal latched : std_logic := '0';
  signal enable : boolean := true;
begin
  clk <= not clk after 5 ns when not done else '0';

  dut : entity work.debouncer generic map (STABLE_CYCLES => 3)
    port map (clk => clk, rst => rst, btn => btn, level => level, press => press);

  level_d <= transport level after 3 ns;

  -- a waveform of several elements, inertial with a reject limit
  pulse <= reject 1 ns inertial '1' after 1 ns, '0' after 4 ns when press'event and press = '1';

  latch : block (press = '1' and enable)
  begin
    latched <= guarded '1';
  end block;

  count : process (clk)
  begin
    if clk'event and clk = '1' then
      clk_edges <= clk_edges + 1;
      if press = '1' then
        presses <= presses + 1;
      end if;
    end if;
  end process;

  postponed process (level)
  begin
    if level'event then
      report "level -> " & std_logic'image(level) & " (last " & std_logic'image(level'last_value) & ")";
    end if;
  end process;

  stim : process
    procedure bounce(v : std_logic; glitches : natural) is
    begin
      for i in 1 to glitches loop
        btn <= v;
        wait for 7 ns;
        btn <= not v;
        wait for 6 ns;
      end loop;
      btn <= v;
    end procedure;
  begin
    wait for 12 ns;
    rst <= '0';
    wait for 20 ns;
    bounce('1', 3);
    wait for 100 ns;
    assert level = '1' report "level did not rise" severity error;
    assert presses = 1 report "presses = " & integer'image(presses) severity error;
    assert latched = '1' severity error;
    assert btn'stable(50 ns) report "btn not stable" severity error;
    assert level'last_event >= 30 ns report "level changed late: " & time'image(level'last_event) severity error;
    assert level_d = level severity error;
    bounce('0', 2);
    wait for 100 ns;
    assert level = '0' report "level did not fall" severity error;
    -- a short glitch must be filtered
    btn <= '1', '0' after 12 ns;
    wait for 80 ns;
    assert level = '0' report "glitch passed the filter" severity error;
    assert presses = 1 severity error;
    -- force the synchronised input inside the design
    << signal .tb.dut.sync : std_logic_vector(1 to 2) >> <= force "11";
    wait for 80 ns;
    assert level = '1' report "forced input not seen" severity error;
    << signal .tb.dut.sync : std_logic_vector(1 to 2) >> <= release;
    wait for 80 ns;
    assert level = '0' report "released input not seen" severity error;
    assert presses = 2 report "presses after force = " & integer'image(presses) severity error;
    report "clock edges " & integer'image(clk_edges) & ", presses " & integer'image(presses);
    done <= true;
    wait;
  end process;

  pulse_check : process
  begin
    wait until pulse = '1';
    report "pulse at " & time'image(now);
    wait until pulse = '0';
    report "pulse end at " & time'image(now) & ", width " & time'image(pulse'delayed(0 ns)'last_event);
    assert pulse'delayed(1 ns) = '1' severity note;
  end process;
end architecture;
