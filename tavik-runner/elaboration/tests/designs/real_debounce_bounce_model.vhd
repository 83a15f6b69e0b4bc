-- A push-button debouncer whose filter length comes from time generics (clock period, settle time),
-- a rising-edge pulse detector, and a button model that bounces for a random number of short pulses
-- drawn with math_real.uniform; the bench counts presses seen against presses made and checks that
-- no bounce leaks through, with 'stable and 'last_event on the filtered output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debouncer is
  generic (CLK_PERIOD : time := 20 ns; SETTLE : time := 2 us);
  port (clk, noisy : in std_logic; clean, pressed : out std_logic);
end entity;

architecture rtl of debouncer is
  constant LIMIT : positive := SETTLE / CLK_PERIOD;
  signal sync : std_logic_vector(1 downto 0) := "00";
  signal count : natural range 0 to LIMIT := 0;
  signal state, prev : std_logic := '0';
begin
  clean <= state;
  pressed <= state and not prev;

  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & noisy;
      prev <= state;
      if sync(1) = state then
        count <= 0;
      elsif count = LIMIT - 1 then
        state <= sync(1);
        count <= 0;
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant CLK_PERIOD : time := 20 ns;
  constant SETTLE : time := 2 us;
  signal clk : std_logic := '0';
  signal button, clean, pressed : std_logic := '0';
  signal done : boolean := false;
  signal seen : natural := 0;

  procedure bounce(signal b : out std_logic; final : std_logic; variable s1, s2 : inout positive;
                   variable pulses : out natural) is
    variable r : real;
    variable n : natural;
  begin
    uniform(s1, s2, r);
    n := 1 + natural(floor(r * 6.0));
    for i in 1 to n loop
      uniform(s1, s2, r);
      b <= final;
      wait for 50 ns + (r * 400.0) * 1 ns;
      uniform(s1, s2, r);
      b <= not final;
      wait for 30 ns + (r * 300.0) * 1 ns;
    end loop;
    b <= final;
    pulses := n;
  end procedure;
begin
  clk <= not clk after CLK_PERIOD / 2 when not done;

  dut : entity work.debouncer generic map (CLK_PERIOD => CLK_PERIOD, SETTLE => SETTLE)
    port map (clk => clk, noisy => button, clean => clean, pressed => pressed);

  count_presses : process (clk)
  begin
    if rising_edge(clk) and pressed = '1' then
      seen <= seen + 1;
    end if;
  end process;

  glitch_check : process (clean)
  begin
    if clean'event and now > 0 ns then
      assert clean'delayed'stable(SETTLE / 2) or clean'delayed'last_event >= SETTLE / 2
        report "filtered output toggled twice within " & to_string(SETTLE / 2, ns) severity error;
    end if;
  end process;

  stimulus : process
    variable s1 : positive := 17;
    variable s2 : positive := 4242;
    variable pulses, total_bounces : natural := 0;
    variable r : real;
    variable t_press : time;
    variable latency, worst : time := 0 ns;
  begin
    wait for 1 us;
    for press in 1 to 6 loop
      t_press := now;
      bounce(button, '1', s1, s2, pulses);
      total_bounces := total_bounces + pulses;
      wait until clean = '1' for 10 us;
      latency := now - t_press;
      if latency > worst then
        worst := latency;
      end if;
      assert clean = '1' report "press " & integer'image(press) & " not seen" severity error;
      uniform(s1, s2, r);
      wait for 3 us + r * 2 us;
      bounce(button, '0', s1, s2, pulses);
      total_bounces := total_bounces + pulses;
      wait until clean = '0' for 10 us;
      uniform(s1, s2, r);
      wait for 2 us + r * 1 us;
    end loop;
    -- A glitch shorter than the settle time never gets through.
    button <= '1', '0' after 1 us;
    wait for 5 us;
    report "presses made 6, seen " & integer'image(seen) & ", bounces " & integer'image(total_bounces)
      & ", worst latency " & to_string(worst, ns) & ", clean stable for " & time'image(clean'last_event)
      & " at " & to_string(now, us);
    assert seen = 6 report "press count differs" severity error;
    done <= true;
    wait;
  end process;
end architecture;
