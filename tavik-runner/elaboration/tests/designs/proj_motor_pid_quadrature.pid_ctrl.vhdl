library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A position PID in integer arithmetic, run every SAMPLE_DIV clock cycles: gains scaled by 2**SHIFT,
-- the integral clamped so that it alone never drives past full scale, the drive saturated to Q1.15.
entity pid_ctrl is
  generic (
    KP, KI, KD : natural;
    SHIFT      : natural := 8;
    SAMPLE_DIV : positive := 100
  );
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    setpoint : in  signed(23 downto 0);
    measured : in  signed(23 downto 0);
    drive    : out signed(15 downto 0);
    clamped  : out natural              -- samples where the drive saturated
  );
end entity;

architecture rtl of pid_ctrl is
  constant FULL   : integer := 32767;
  constant I_MAX  : integer := FULL * 2 ** SHIFT;
  signal div      : natural range 0 to SAMPLE_DIV - 1 := 0;
  signal integral : integer range -I_MAX to I_MAX := 0;
  signal err_prev : integer := 0;
  signal n_sat    : natural := 0;
begin
  clamped <= n_sat;

  process (clk)
    variable err, acc, u : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        div      <= 0;
        integral <= 0;
        err_prev <= 0;
        drive    <= (others => '0');
        n_sat    <= 0;
      elsif div = SAMPLE_DIV - 1 then
        div <= 0;
        err := maximum(-32768, minimum(32767, to_integer(setpoint - measured)));
        acc := maximum(-I_MAX, minimum(I_MAX, integral + KI * err));
        integral <= acc;
        u := (KP * err + acc + KD * (err - err_prev)) / 2 ** SHIFT;
        if u > FULL or u < -FULL then
          n_sat <= n_sat + 1;
        end if;
        drive    <= to_signed(maximum(-FULL, minimum(FULL, u)), 16);
        err_prev <= err;
      else
        div <= div + 1;
      end if;
    end if;
  end process;
end architecture;
