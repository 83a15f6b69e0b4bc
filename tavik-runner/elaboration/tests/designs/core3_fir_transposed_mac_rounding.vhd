-- A transposed-form FIR and a serial multiply-accumulate unit over the same
-- taps: signed products, resize to the accumulator width, round-half-up by
-- adding half an LSB before shift_right, and saturation to the output width.
-- The bench keeps an integer reference model of both.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fir_pkg is
  type coeff_array is array (natural range <>) of integer;
  constant TAPS : coeff_array := (-3, 0, 19, 57, 89, 57, 19, 0, -3);
  constant FRAC : natural := 8;
  function saturate(v : signed; w : positive) return signed;
  function round_shift(v : signed; n : natural) return signed;
end package;

package body fir_pkg is
  function saturate(v : signed; w : positive) return signed is
    variable maxv : signed(w - 1 downto 0) := (others => '1');
    variable minv : signed(w - 1 downto 0) := (others => '0');
  begin
    maxv(w - 1) := '0';
    minv(w - 1) := '1';
    if v > resize(maxv, v'length) then
      return maxv;
    elsif v < resize(minv, v'length) then
      return minv;
    end if;
    return resize(v, w);
  end function;

  function round_shift(v : signed; n : natural) return signed is
    variable half : signed(v'length - 1 downto 0) := (others => '0');
  begin
    if n = 0 then
      return v;
    end if;
    half(n - 1) := '1';
    return shift_right(v + half, n);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity fir_transposed is
  generic (DW : positive := 10; AW : positive := 24);
  port (
    clk, en : in std_logic;
    x : in signed(DW - 1 downto 0);
    y : out signed(DW - 1 downto 0));
end entity;

architecture rtl of fir_transposed is
  type acc_array is array (0 to TAPS'length - 1) of signed(AW - 1 downto 0);
  signal z : acc_array := (others => (others => '0'));
begin
  process (clk)
    variable p : signed(AW - 1 downto 0);
  begin
    if rising_edge(clk) then
      if en = '1' then
        for k in 0 to TAPS'length - 1 loop
          p := resize(x * to_signed(TAPS(TAPS'length - 1 - k), DW), AW);
          if k = 0 then
            z(k) <= p;
          else
            z(k) <= z(k - 1) + p;
          end if;
        end loop;
      end if;
    end if;
  end process;
  y <= saturate(round_shift(z(TAPS'length - 1), FRAC), DW);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

-- one multiply per clock: start loads a window of samples, done after TAPS'length cycles
entity serial_mac is
  generic (DW : positive := 10; AW : positive := 24);
  port (
    clk, start : in std_logic;
    window : in signed(DW * TAPS'length - 1 downto 0);
    busy : buffer std_logic := '0';
    y : out signed(DW - 1 downto 0));
end entity;

architecture rtl of serial_mac is
  signal acc : signed(AW - 1 downto 0);
  signal k : natural range 0 to TAPS'length;
  signal held : signed(window'range);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if start = '1' and busy = '0' then
        held <= window;
        acc <= (others => '0');
        k <= 0;
        busy <= '1';
      elsif busy = '1' then
        if k = TAPS'length then
          y <= saturate(round_shift(acc, FRAC), DW);
          busy <= '0';
        else
          acc <= acc + held(DW * (k + 1) - 1 downto DW * k) * to_signed(TAPS(k), 8);
          k <= k + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant DW : positive := 10;
  constant N : positive := TAPS'length;
  signal clk : std_logic := '0';
  signal en, start : std_logic := '0';
  signal x, y, my : signed(DW - 1 downto 0) := (others => '0');
  signal window : signed(DW * N - 1 downto 0) := (others => '0');
  signal busy : std_logic;
  signal done : boolean := false;
  type int_array is array (natural range <>) of integer;
  constant INPUT : int_array := (0, 100, 200, 511, 511, 511, -512, -512, -300, 7, -7, 0, 0, 0, 0, 0, 0, 0, 0, 0);

  function ref(hist : int_array) return integer is
    variable acc : integer := 0;
  begin
    for k in 0 to N - 1 loop
      acc := acc + hist(k) * TAPS(k);
    end loop;
    acc := (acc + 2 ** (FRAC - 1)) / 2 ** FRAC - boolean'pos((acc + 2 ** (FRAC - 1)) mod 2 ** FRAC /= 0 and acc + 2 ** (FRAC - 1) < 0);
    if acc > 511 then acc := 511; elsif acc < -512 then acc := -512; end if;
    return acc;
  end function;
begin
  clk <= not clk after 5 ns when not done;

  fir : entity work.fir_transposed generic map (DW => DW) port map (clk => clk, en => en, x => x, y => y);
  mac : entity work.serial_mac generic map (DW => DW)
    port map (clk => clk, start => start, window => window, busy => busy, y => my);

  process
    variable hist : int_array(0 to N - 1) := (others => 0);
    variable expect : integer;
    variable sat : natural := 0;
  begin
    wait until falling_edge(clk);
    for i in INPUT'range loop
      x <= to_signed(INPUT(i), DW);
      en <= '1';
      hist := INPUT(i) & hist(0 to N - 2);
      wait until falling_edge(clk);
      expect := ref(hist);
      assert to_integer(y) = expect
        report "fir at " & integer'image(i) & ": " & integer'image(to_integer(y)) & " /= " & integer'image(expect)
        severity error;
      if abs expect >= 511 then sat := sat + 1; end if;
      -- the serial unit over the same window every fourth sample
      if i mod 4 = 3 then
        for k in 0 to N - 1 loop
          window(DW * (k + 1) - 1 downto DW * k) <= to_signed(hist(k), DW);
        end loop;
        en <= '0';
        start <= '1';
        wait until falling_edge(clk);
        start <= '0';
        wait until busy = '0';
        wait until falling_edge(clk);
        assert to_integer(my) = expect report "mac at " & integer'image(i) & ": " & integer'image(to_integer(my)) severity error;
        report "sample " & integer'image(i) & ": fir " & integer'image(to_integer(y)) & ", mac " & integer'image(to_integer(my));
      end if;
    end loop;
    report integer'image(sat) & " saturated outputs";
    done <= true;
    wait;
  end process;
end architecture;
