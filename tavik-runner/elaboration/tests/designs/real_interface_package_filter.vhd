-- A moving-average filter entity parameterised by an interface package: the package gives the sample
-- type's width, saturating arithmetic and an image function; two instances of the generic package
-- (8 and 12 bits) drive two filter instances, and the bench compares them with an integer model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sat_arith is
  generic (WIDTH : positive);
  subtype sample_t is signed(WIDTH - 1 downto 0);
  constant MAX_VALUE : integer := 2 ** (WIDTH - 1) - 1;
  constant MIN_VALUE : integer := -2 ** (WIDTH - 1);
  function sat(x : integer) return sample_t;
  function image(x : sample_t) return string;
end package;

package body sat_arith is
  function sat(x : integer) return sample_t is
  begin
    if x > MAX_VALUE then
      return to_signed(MAX_VALUE, WIDTH);
    elsif x < MIN_VALUE then
      return to_signed(MIN_VALUE, WIDTH);
    end if;
    return to_signed(x, WIDTH);
  end function;

  function image(x : sample_t) return string is
  begin
    return integer'image(to_integer(x)) & "/" & integer'image(WIDTH) & "b";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity moving_average is
  generic (
    package arith is new work.sat_arith generic map (<>);
    TAPS_LOG2 : natural := 2;
    GAIN : integer := 1);
  port (
    clk : in std_logic;
    x : in arith.sample_t;
    y : out arith.sample_t;
    clipped : out boolean);
end entity;

architecture rtl of moving_average is
  use arith.all;
  constant TAPS : positive := 2 ** TAPS_LOG2;
  type window_t is array (0 to TAPS - 1) of integer;
  signal window : window_t := (others => 0);
begin
  process (clk)
    variable sum : integer;
    variable next_window : window_t;
  begin
    if rising_edge(clk) then
      next_window := to_integer(x) & window(0 to TAPS - 2);
      window <= next_window;
      sum := 0;
      for i in next_window'range loop
        sum := sum + next_window(i);
      end loop;
      sum := GAIN * sum / TAPS;
      y <= sat(sum);
      clipped <= sum > MAX_VALUE or sum < MIN_VALUE;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  package arith8 is new work.sat_arith generic map (WIDTH => 8);
  package arith12 is new work.sat_arith generic map (WIDTH => 12);

  signal clk : std_logic := '0';
  signal x8, y8 : arith8.sample_t := (others => '0');
  signal x12, y12 : arith12.sample_t := (others => '0');
  signal clip8, clip12 : boolean;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  f8 : entity work.moving_average
    generic map (arith => arith8, TAPS_LOG2 => 2, GAIN => 3)
    port map (clk => clk, x => x8, y => y8, clipped => clip8);

  f12 : entity work.moving_average
    generic map (arith => arith12, TAPS_LOG2 => 3)
    port map (clk => clk, x => x12, y => y12, clipped => clip12);

  process
    type hist_t is array (0 to 7) of integer;
    variable h8, h12 : hist_t := (others => 0);
    variable m8, m12, clips8, errors : integer := 0;
    variable sample : integer;
  begin
    for n in 0 to 39 loop
      sample := ((n * 37) mod 101) - 50;
      if n mod 10 < 3 then
        sample := sample + 100;
      end if;
      wait until rising_edge(clk);
      x8 <= arith8.sat(sample);
      x12 <= arith12.sat(sample * 9);
      wait until falling_edge(clk);
      if n > 0 then
        if to_integer(y8) /= m8 or to_integer(y12) /= m12 then
          errors := errors + 1;
          report "sample " & integer'image(n) & ": " & arith8.image(y8) & " vs " & integer'image(m8) & ", "
            & arith12.image(y12) & " vs " & integer'image(m12) severity error;
        end if;
        if clip8 then
          clips8 := clips8 + 1;
        end if;
      end if;
      -- The model of the values just registered.
      h8 := to_integer(arith8.sat(sample)) & h8(0 to 6);
      h12 := to_integer(arith12.sat(sample * 9)) & h12(0 to 6);
      m8 := 3 * (h8(0) + h8(1) + h8(2) + h8(3)) / 4;
      m8 := to_integer(arith8.sat(m8));
      m12 := 0;
      for i in h12'range loop
        m12 := m12 + h12(i);
      end loop;
      m12 := to_integer(arith12.sat(m12 / 8));
      if n mod 8 = 7 then
        report "n " & integer'image(n) & ": y8 " & arith8.image(y8) & " y12 " & arith12.image(y12) & " clipped8 "
          & boolean'image(clip8);
      end if;
    end loop;
    report integer'image(errors) & " errors, " & integer'image(clips8) & " clipped outputs, ranges "
      & integer'image(arith8.MIN_VALUE) & ".." & integer'image(arith8.MAX_VALUE) & " and "
      & integer'image(arith12.MIN_VALUE) & ".." & integer'image(arith12.MAX_VALUE);
    done <= true;
    wait;
  end process;
end architecture;
