-- Button debouncer (counter that must see a stable level for N cycles)
-- feeding an up/down duty-cycle register that drives a PWM generator;
-- the bench measures the high time of the PWM per period.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debouncer is
  generic (STABLE_CYCLES : positive);
  port (clk, btn : in std_logic; level, pressed : out std_logic);
end entity;

architecture rtl of debouncer is
  signal cnt : natural range 0 to STABLE_CYCLES := 0;
  signal cur, sync0, sync1 : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sync0 <= btn;
      sync1 <= sync0;
      pressed <= '0';
      if sync1 /= cur then
        if cnt = STABLE_CYCLES - 1 then
          cur <= sync1;
          cnt <= 0;
          if sync1 = '1' then
            pressed <= '1';
          end if;
        else
          cnt <= cnt + 1;
        end if;
      else
        cnt <= 0;
      end if;
    end if;
  end process;
  level <= cur;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (BITS : positive);
  port (clk : in std_logic; duty : in unsigned(BITS - 1 downto 0); o : out std_logic);
end entity;

architecture rtl of pwm is
  signal ramp : unsigned(BITS - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ramp <= ramp + 1;
      o <= '1' when ramp < duty else '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, btn, level, pressed, pwm_o : std_logic := '0';
  signal duty : unsigned(3 downto 0) := x"2";
  signal presses : natural := 0;
  signal stop_clock : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clock;
  deb : entity work.debouncer generic map (STABLE_CYCLES => 4) port map (clk, btn, level, pressed);
  gen : entity work.pwm generic map (BITS => 4) port map (clk, duty, pwm_o);

  duty_reg : process (clk)
  begin
    if rising_edge(clk) and pressed = '1' then
      duty <= duty + 3;
      presses <= presses + 1;
    end if;
  end process;

  stim : process
    procedure bounce (final : std_logic) is
    begin
      for i in 1 to 3 loop
        btn <= final;
        wait for 12 ns;
        btn <= not final;
        wait for 7 ns;
      end loop;
      btn <= final;
      wait for 120 ns;
    end procedure;

    procedure measure is
      variable high : natural := 0;
    begin
      wait until rising_edge(clk) and pwm_o'stable(0 ns);
      for i in 1 to 16 loop
        wait until rising_edge(clk);
        if pwm_o = '1' then high := high + 1; end if;
      end loop;
      report "duty " & integer'image(to_integer(duty)) & " measured high " & integer'image(high) & "/16";
    end procedure;
  begin
    measure;
    for k in 1 to 3 loop
      bounce('1');
      bounce('0');
      measure;
    end loop;
    report "presses " & integer'image(presses) & " level " & std_logic'image(level);
    stop_clock <= true;
    wait;
  end process;
end architecture;
