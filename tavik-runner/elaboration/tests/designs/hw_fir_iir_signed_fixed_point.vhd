-- Transposed FIR and first-order IIR in Q1.15 fixed point with numeric_std signed multiply, resize and shift.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dsp_pkg is
  type coef_array is array (natural range <>) of signed(15 downto 0);
  function q15(x : real) return signed;
end package;

package body dsp_pkg is
  function q15(x : real) return signed is
  begin
    return to_signed(integer(x * 32768.0), 16);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity fir is
  generic (COEFS : coef_array);
  port (clk : in std_logic; x : in signed(15 downto 0); y : out signed(15 downto 0));
end entity;

architecture transposed of fir is
  type acc_array is array (COEFS'range) of signed(35 downto 0);
  signal acc : acc_array := (others => (others => '0'));
begin
  process (clk) begin
    if rising_edge(clk) then
      for i in COEFS'range loop
        if i = COEFS'high then
          acc(i) <= resize(x * COEFS(i), 36);
        else
          acc(i) <= acc(i + 1) + x * COEFS(i);
        end if;
      end loop;
    end if;
  end process;
  y <= resize(shift_right(acc(COEFS'low), 15), 16);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity iir1 is
  generic (SHIFT : natural := 3);
  port (clk, rst : in std_logic; x : in signed(15 downto 0); y : out signed(15 downto 0));
end entity;

-- y[n] = y[n-1] + (x[n] - y[n-1]) / 2**SHIFT
architecture rtl of iir1 is
  signal state : signed(15 + SHIFT downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= (others => '0');
      else
        state <= state + resize(x, state'length) - shift_right(state, SHIFT);
      end if;
    end if;
  end process;
  y <= state(state'high downto SHIFT);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant TAPS : coef_array := (q15(0.125), q15(0.25), q15(0.25), q15(0.25), q15(0.125));
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x, y_fir, y_iir : signed(15 downto 0) := (others => '0');
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  f : entity work.fir generic map (COEFS => TAPS) port map (clk, x, y_fir);
  r : entity work.iir1 generic map (SHIFT => 2) port map (clk, rst, x, y_iir);

  process
    variable impulse_sum : integer := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    x <= to_signed(16384, 16);
    wait until rising_edge(clk);
    x <= (others => '0');
    for i in 0 to 6 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      impulse_sum := impulse_sum + to_integer(y_fir);
      report "impulse " & integer'image(i) & ": fir " & integer'image(to_integer(y_fir))
        & " iir " & integer'image(to_integer(y_iir));
    end loop;
    report "fir impulse sum " & integer'image(impulse_sum);
    x <= to_signed(-20000, 16);
    for i in 0 to 11 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "step -20000: fir " & integer'image(to_integer(y_fir)) & " iir " & integer'image(to_integer(y_iir))
      & " product " & to_hstring(to_signed(-3, 8) * to_signed(5, 8)) & " sra " & to_string(shift_right(to_signed(-7, 6), 1));
    finished <= true;
    wait;
  end process;
end architecture;
