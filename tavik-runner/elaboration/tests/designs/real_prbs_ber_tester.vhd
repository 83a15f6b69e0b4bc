-- A PRBS generator and a self-synchronising checker, both parameterised by a tap vector generic of
-- unconstrained length (PRBS7 and PRBS15 instances), a channel model that flips chosen bits, and a
-- bit-error-rate counter; the bench reports lock time, error counts and the measured error rate.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prbs_gen is
  generic (TAPS : std_logic_vector; SEED : std_logic_vector);
  port (clk, rst, en : in std_logic; bit_out : out std_logic; state_out : out std_logic_vector(TAPS'length - 1 downto 0));
end entity;

architecture rtl of prbs_gen is
  alias taps_n : std_logic_vector(TAPS'length - 1 downto 0) is TAPS;
  signal state : std_logic_vector(TAPS'length - 1 downto 0) := SEED;
begin
  assert TAPS'length = SEED'length report "seed and taps differ in length" severity failure;
  bit_out <= state(state'high);
  state_out <= state;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= SEED;
      elsif en = '1' then
        fb := xor (state and taps_n);
        state <= state(state'high - 1 downto 0) & fb;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prbs_check is
  generic (TAPS : std_logic_vector; LOCK_COUNT : positive := 32);
  port (clk, rst, en, bit_in : in std_logic; locked : out boolean; errors : out natural; bits : out natural);
end entity;

architecture rtl of prbs_check is
  constant N : positive := TAPS'length;
  alias taps_n : std_logic_vector(N - 1 downto 0) is TAPS;
  signal history : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal good_run : natural := 0;
  signal is_locked : boolean := false;
  signal error_count, bit_count : natural := 0;
begin
  locked <= is_locked;
  errors <= error_count;
  bits <= bit_count;
  process (clk)
    variable predicted : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        history <= (others => '0');
        good_run <= 0;
        is_locked <= false;
        error_count <= 0;
        bit_count <= 0;
      elsif en = '1' then
        -- The incoming bit of a clean stream is the feedback of the last N bits.
        predicted := xor (history and taps_n);
        history <= history(N - 2 downto 0) & bit_in;
        if not is_locked then
          if predicted = bit_in then
            good_run <= good_run + 1;
            if good_run + 1 = LOCK_COUNT then
              is_locked <= true;
            end if;
          else
            good_run <= 0;
          end if;
        else
          bit_count <= bit_count + 1;
          if predicted /= bit_in then
            error_count <= error_count + 1;
          end if;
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
  -- x^7 + x^6 + 1 and x^15 + x^14 + 1.
  constant PRBS7 : std_logic_vector(6 downto 0) := "1100000";
  constant PRBS15 : std_logic_vector(14 downto 0) := "110000000000000";

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal done : boolean := false;
  signal tx7, rx7, tx15, rx15 : std_logic;
  signal state7 : std_logic_vector(6 downto 0);
  signal state15 : std_logic_vector(14 downto 0);
  signal lock7, lock15 : boolean;
  signal err7, err15, bits7, bits15 : natural;
  signal flip7, flip15 : boolean := false;
  signal cycle : natural := 0;
begin
  clk <= not clk after 2 ns when not done;

  gen7 : entity work.prbs_gen generic map (TAPS => PRBS7, SEED => "0000001") port map (clk, rst, en, tx7, state7);
  gen15 : entity work.prbs_gen generic map (TAPS => PRBS15, SEED => 15x"1ACE") port map (clk, rst, en, tx15, state15);

  -- The channel: inverts the bit while a flip is requested.
  rx7 <= not tx7 when flip7 else tx7;
  rx15 <= not tx15 when flip15 else tx15;

  chk7 : entity work.prbs_check generic map (TAPS => PRBS7) port map (clk, rst, en, rx7, lock7, err7, bits7);
  chk15 : entity work.prbs_check generic map (TAPS => PRBS15, LOCK_COUNT => 40)
    port map (clk => clk, rst => rst, en => en, bit_in => rx15, locked => lock15, errors => err15, bits => bits15);

  counter : process (clk)
  begin
    if rising_edge(clk) then
      cycle <= cycle + 1;
    end if;
  end process;

  watchdog : process
  begin
    wait for 50 us;
    report "watchdog: test did not finish" severity failure;
    wait;
  end process;

  lock_monitor : process
  begin
    wait until lock7;
    report "PRBS7 locked at cycle " & integer'image(cycle) & " state " & to_hstring(state7);
    wait until lock15;
    report "PRBS15 locked at cycle " & integer'image(cycle) & " state " & to_hstring(state15);
    wait;
  end process;

  stimulus : process
    variable period7 : natural := 0;
    variable start_state : std_logic_vector(6 downto 0);
  begin
    wait for 10 ns;
    wait until falling_edge(clk);
    rst <= '0';
    en <= '1';
    -- The PRBS7 sequence repeats after 127 bits.
    wait until falling_edge(clk);
    start_state := state7;
    loop
      wait until falling_edge(clk);
      period7 := period7 + 1;
      exit when state7 = start_state;
    end loop;
    report "PRBS7 period " & integer'image(period7);
    if not (lock7 and lock15) then
      wait until lock7 and lock15;
    end if;
    for burst in 1 to 5 loop
      for i in 1 to 200 loop
        wait until falling_edge(clk);
      end loop;
      flip7 <= true;
      if burst mod 2 = 1 then
        flip15 <= true;
      end if;
      wait until falling_edge(clk);
      flip7 <= false;
      flip15 <= false;
    end loop;
    for i in 1 to 100 loop
      wait until falling_edge(clk);
    end loop;
    -- A self-synchronising checker sees each flipped bit once per tap plus once itself.
    report "PRBS7: " & integer'image(err7) & " errors in " & integer'image(bits7) & " bits, rate "
      & to_string(real(err7) / real(bits7), "%.2e") & "; PRBS15: " & integer'image(err15) & " errors in "
      & integer'image(bits15) & " bits";
    assert err7 = 5 * 3 report "unexpected PRBS7 error count" severity error;
    assert err15 = 3 * 3 report "unexpected PRBS15 error count" severity error;
    done <= true;
    std.env.stop;
    wait;
  end process;
end architecture;
