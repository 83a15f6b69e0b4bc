-- Discrete PID controller in signed fixed point with anti-windup saturation, closing a loop around a
-- first-order plant model; gains come in as real generics converted to Q8.8 constants.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity pid is
  generic (KP, KI, KD : real; LIMIT : natural := 30000);
  port (clk, rst : in std_logic; setpoint, measured : in signed(15 downto 0); drive : out signed(15 downto 0);
        saturated : out boolean);
end entity;

architecture rtl of pid is
  function q8(x : real) return signed is
  begin
    return to_signed(integer(round(x * 256.0)), 16);
  end function;
  constant P : signed(15 downto 0) := q8(KP);
  constant I : signed(15 downto 0) := q8(KI);
  constant D : signed(15 downto 0) := q8(KD);

  function clamp(x : signed; lim : natural) return signed is
  begin
    if x > lim then
      return to_signed(lim, x'length);
    elsif x < -lim then
      return to_signed(-lim, x'length);
    end if;
    return x;
  end function;

  signal integral : signed(31 downto 0) := (others => '0');
  signal prev_err : signed(16 downto 0) := (others => '0');
begin
  process (clk)
    variable err : signed(16 downto 0);
    variable sum : signed(33 downto 0);
    variable out_v : signed(33 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        integral <= (others => '0');
        prev_err <= (others => '0');
        drive <= (others => '0');
        saturated <= false;
      else
        err := resize(setpoint, 17) - resize(measured, 17);
        sum := resize(integral, 34) + resize(err * I, 34);
        out_v := shift_right(resize(err * P, 34) + sum + resize((err - prev_err) * D, 34), 8);
        saturated <= out_v > LIMIT or out_v < -LIMIT;
        -- anti-windup: the integral stops growing while the output is clamped
        if out_v <= LIMIT and out_v >= -LIMIT then
          integral <= resize(sum, 32);
        end if;
        drive <= resize(clamp(out_v, LIMIT), 16);
        prev_err <= err;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity plant is
  generic (SHIFT : natural := 4);
  port (clk, rst : in std_logic; u : in signed(15 downto 0); y : out signed(15 downto 0));
end entity;

architecture model of plant is
  signal state : signed(23 downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= (others => '0');
      else
        state <= state + shift_right(shift_left(resize(u, 24), 4) - state, SHIFT);
      end if;
    end if;
  end process;
  y <= resize(shift_right(state, 4), 16);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal setpoint, measured, drive : signed(15 downto 0) := (others => '0');
  signal saturated : boolean;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  ctrl : entity work.pid generic map (KP => 1.5, KI => 0.125, KD => 0.25, LIMIT => 20000)
    port map (clk, rst, setpoint, measured, drive, saturated);
  dut : entity work.plant generic map (SHIFT => 3) port map (clk, rst, drive, measured);

  process
    variable sat_cycles : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for step in 0 to 2 loop
      case step is
        when 0 => setpoint <= to_signed(1000, 16);
        when 1 => setpoint <= to_signed(15000, 16);
        when others => setpoint <= to_signed(-4000, 16);
      end case;
      sat_cycles := 0;
      for i in 1 to 120 loop
        wait until rising_edge(clk);
        if saturated then sat_cycles := sat_cycles + 1; end if;
      end loop;
      report "setpoint " & integer'image(to_integer(setpoint)) & ": measured " & integer'image(to_integer(measured))
        & " drive " & integer'image(to_integer(drive)) & " saturated cycles " & integer'image(sat_cycles)
        & " settled " & boolean'image(abs (to_integer(setpoint) - to_integer(measured)) < 50);
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
