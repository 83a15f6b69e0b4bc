library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dsp_pkg is
  type coef_array_t is array (natural range <>) of integer range -128 to 127;
  type sample_array_t is array (natural range <>) of signed(7 downto 0);
  function sat(v : signed; w : positive) return signed;
  function round_shift(v : signed; n : natural) return signed;
end package;

package body dsp_pkg is
  function sat(v : signed; w : positive) return signed is
    constant hi : signed(w - 1 downto 0) := to_signed(2 ** (w - 1) - 1, w);
    constant lo : signed(w - 1 downto 0) := to_signed(-(2 ** (w - 1)), w);
  begin
    if v > resize(hi, v'length) then return hi;
    elsif v < resize(lo, v'length) then return lo;
    else return resize(v, w);
    end if;
  end function;

  function round_shift(v : signed; n : natural) return signed is
    variable t : signed(v'length downto 0) := resize(v, v'length + 1);
  begin
    if n = 0 then return v; end if;
    t := t + shift_left(to_signed(1, t'length), n - 1);
    return resize(shift_right(t, n), v'length);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity fir is
  generic (TAPS : coef_array_t; SHIFT : natural := 6);
  port (clk, rst, en : in std_ulogic; x : in signed(7 downto 0); y : out signed(7 downto 0));
end entity;

architecture rtl of fir is
  signal line : sample_array_t(TAPS'range) := (others => (others => '0'));
begin
  process (clk, rst)
    variable acc : signed(19 downto 0);
  begin
    if rst = '1' then
      line <= (others => (others => '0'));
      y <= (others => '0');
    elsif rising_edge(clk) then
      if en = '1' then
        line <= x & line(line'low to line'high - 1);
        acc := resize(x * to_signed(TAPS(TAPS'low), 8), acc'length);
        for i in TAPS'low + 1 to TAPS'high loop
          acc := acc + line(i - 1) * to_signed(TAPS(i), 8);
        end loop;
        y <= sat(round_shift(acc, SHIFT), 8);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, en : std_ulogic := '0';
  signal x, y_lp, y_hp : signed(7 downto 0) := (others => '0');
  signal stop : boolean := false;
  constant stim : sample_array_t := (x"40", x"40", x"40", x"40", x"C0", x"C0", x"7F", x"80", x"00", x"00", x"00");
begin
  clk <= not clk after 5 ns when not stop;
  lp : entity work.fir generic map (TAPS => (16, 32, 16)) port map (clk, rst, en, x, y_lp);
  hp : entity work.fir generic map (TAPS => (-16, 64, -16), SHIFT => 5) port map (clk, rst, en, x, y_hp);
  process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    en <= '1';
    for i in stim'range loop
      x <= stim(i);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "x " & integer'image(to_integer(stim(i))) & " lp " & integer'image(to_integer(y_lp))
        & " hp " & integer'image(to_integer(y_hp));
      if i = 5 then en <= '0'; elsif i = 6 then en <= '1'; end if;
    end loop;
    report "sat " & integer'image(to_integer(sat(to_signed(300, 12), 8))) & " "
      & integer'image(to_integer(sat(to_signed(-300, 12), 8))) & " rs "
      & integer'image(to_integer(round_shift(to_signed(-5, 8), 1)));
    stop <= true;
    wait;
  end process;
end architecture;
