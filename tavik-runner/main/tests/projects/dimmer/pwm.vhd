library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- PWM with a period given as a time; the duty is in 1/256 steps.
entity pwm is
  generic (CLK_PERIOD : time := 10 ns; PWM_PERIOD : time := 2.56 us);
  port (clk : in std_ulogic; duty : in unsigned(7 downto 0); o : out std_ulogic);
end entity pwm;

architecture rtl of pwm is
  constant STEPS : positive := PWM_PERIOD / CLK_PERIOD;
  signal phase : natural range 0 to STEPS - 1 := 0;
begin
  assert STEPS mod 256 = 0 report "PWM_PERIOD must be a multiple of 256 clocks" severity warning;
  process (clk)
  begin
    if rising_edge(clk) then
      phase <= (phase + 1) mod STEPS;
      if phase * 256 < to_integer(duty) * STEPS then
        o <= '1';
      else
        o <= '0';
      end if;
    end if;
  end process;
end architecture rtl;
