-- A PWM generator and a button debouncer whose entities take generics of
-- type real (duty cycle), time (clock period, settle time), string (name)
-- and boolean (active-low input, inverted output); the bench bounces a
-- button and measures the PWM high time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (
    NAME : string;
    CLK_PERIOD : time;
    PWM_PERIOD : time;
    DUTY : real;
    INVERT : boolean := false);
  port (clk, rst : in std_logic; pwm_out : out std_logic);
end entity;

architecture rtl of pwm is
  constant STEPS : positive := PWM_PERIOD / CLK_PERIOD;
  constant HIGH_STEPS : natural := natural(DUTY * real(STEPS));
  signal count : natural range 0 to STEPS - 1 := 0;
  signal level : std_logic;
begin
  assert DUTY >= 0.0 and DUTY <= 1.0
    report NAME & ": duty cycle " & real'image(DUTY) & " out of range" severity failure;
  level <= '1' when count < HIGH_STEPS else '0';
  pwm_out <= not level when INVERT else level;
  process (clk)
  begin
    if rising_edge(clk) then
      count <= 0 when rst = '1' or count = STEPS - 1 else count + 1;
    end if;
  end process;
  process
  begin
    report NAME & ": " & integer'image(STEPS) & " steps, " & integer'image(HIGH_STEPS) & " high"
      & ", inverted " & boolean'image(INVERT);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity debouncer is
  generic (CLK_PERIOD : time; SETTLE : time; ACTIVE_LOW : boolean);
  port (clk : in std_logic; raw : in std_logic; pressed : out boolean);
end entity;

architecture rtl of debouncer is
  constant LIMIT : positive := SETTLE / CLK_PERIOD;
  signal sync : std_logic_vector(1 downto 0) := "00";
  signal stable : std_logic := '0';
  signal count : natural range 0 to LIMIT := 0;
begin
  pressed <= (stable = '0') = ACTIVE_LOW;
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & raw;
      if sync(1) = stable then
        count <= 0;
      elsif count = LIMIT then
        stable <= sync(1);
        count <= 0;
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant T : time := 10 ns;
  signal clk, rst : std_logic := '0';
  signal p1, p2 : std_logic;
  signal button : std_logic := '1';
  signal pressed : boolean;
  signal running : boolean := true;
begin
  clk <= not clk after T / 2 when running;

  quarter : entity work.pwm
    generic map (NAME => "quarter", CLK_PERIOD => T, PWM_PERIOD => 400 ns, DUTY => 0.25)
    port map (clk, rst, p1);
  inverted : entity work.pwm
    generic map (NAME => "inverted 60%", CLK_PERIOD => T, PWM_PERIOD => 0.2 us,
                 DUTY => 0.6, INVERT => true)
    port map (clk => clk, rst => rst, pwm_out => p2);
  deb : entity work.debouncer
    generic map (CLK_PERIOD => T, SETTLE => 80 ns, ACTIVE_LOW => true)
    port map (clk, button, pressed);

  measure : process
    variable high1, high2 : natural := 0;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 80 loop
      wait until rising_edge(clk);
      if p1 = '1' then high1 := high1 + 1; end if;
      if p2 = '1' then high2 := high2 + 1; end if;
    end loop;
    report "pwm high counts over 800 ns: " & integer'image(high1) & ", " & integer'image(high2);
    wait;
  end process;

  bounce : process
    type delays is array (positive range <>) of time;
    constant PRESS : delays := (13 ns, 7 ns, 21 ns, 4 ns, 30 ns);
  begin
    wait for 100 ns;
    for i in PRESS'range loop
      button <= not button;
      wait for PRESS(i);
    end loop;
    button <= '0';
    wait for 300 ns;
    for i in PRESS'range loop
      button <= not button;
      wait for PRESS(i);
    end loop;
    button <= '1';
    wait for 300 ns;
    running <= false;
    wait;
  end process;

  watch : process (pressed)
  begin
    if now > 0 ns then
      report "pressed " & boolean'image(pressed) & " at " & time'image(now);
    end if;
  end process;
end architecture;
