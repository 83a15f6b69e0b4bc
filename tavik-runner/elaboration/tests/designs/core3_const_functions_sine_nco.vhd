-- An NCO whose sizes and tables are constants computed by functions of its
-- generics: ceil_log2 for the address width, a quarter-wave sine table from
-- math_real built in a loop, a bit-reversal table, and a phase step derived
-- from real generics (clock and output frequency).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package nco_pkg is
  function ceil_log2(n : positive) return natural;
  function max(a, b : integer) return integer;
  type int_array is array (natural range <>) of integer;
  function sine_quarter(entries, amplitude : positive) return int_array;
  function bit_reverse_table(bits : natural) return int_array;
end package;

package body nco_pkg is
  function ceil_log2(n : positive) return natural is
  begin
    if n = 1 then
      return 0;
    end if;
    return natural(ceil(log2(real(n))));
  end function;

  function max(a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end function;

  function sine_quarter(entries, amplitude : positive) return int_array is
    variable t : int_array(0 to entries - 1);
  begin
    for i in t'range loop
      t(i) := integer(round(real(amplitude) * sin(MATH_PI_OVER_2 * (real(i) + 0.5) / real(entries))));
    end loop;
    return t;
  end function;

  function bit_reverse_table(bits : natural) return int_array is
    variable t : int_array(0 to 2 ** bits - 1);
    variable v : unsigned(bits - 1 downto 0);
    variable r : unsigned(bits - 1 downto 0);
  begin
    for i in t'range loop
      v := to_unsigned(i, bits);
      for b in 0 to bits - 1 loop
        r(b) := v(bits - 1 - b);
      end loop;
      t(i) := to_integer(r);
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.nco_pkg.all;

entity nco is
  generic (
    CLK_HZ     : real := 100.0e6;
    OUT_HZ     : real := 3.125e6;
    QUARTER    : positive := 12;   -- not a power of two: rounded up
    OUT_BITS   : positive := 10);
  port (
    clk, rst : in std_logic;
    sample   : out signed(OUT_BITS - 1 downto 0));
end entity;

architecture rtl of nco is
  constant ADDR_BITS : natural := ceil_log2(QUARTER);
  constant ENTRIES   : positive := 2 ** ADDR_BITS;
  constant PHASE_BITS : positive := ADDR_BITS + 2 + 8;
  constant AMPL       : positive := 2 ** (OUT_BITS - 1) - 1;
  constant TABLE      : int_array := sine_quarter(ENTRIES, AMPL);
  constant STEP       : natural := natural(round(OUT_HZ / CLK_HZ * real(2 ** PHASE_BITS)));
  signal phase : unsigned(PHASE_BITS - 1 downto 0) := (others => '0');
begin
  assert false report "nco: " & integer'image(ENTRIES) & " entries, phase " & integer'image(PHASE_BITS)
    & " bits, step " & integer'image(STEP) & ", peak " & integer'image(TABLE(ENTRIES - 1)) severity note;

  process (clk)
    variable top : unsigned(ADDR_BITS + 1 downto 0);
    variable idx : natural;
    variable v : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        phase <= (others => '0');
        sample <= (others => '0');
      else
        phase <= phase + STEP;
        top := phase(PHASE_BITS - 1 downto PHASE_BITS - ADDR_BITS - 2);
        idx := to_integer(top(ADDR_BITS - 1 downto 0));
        if top(ADDR_BITS) = '1' then
          idx := ENTRIES - 1 - idx;
        end if;
        v := TABLE(idx);
        if top(ADDR_BITS + 1) = '1' then
          v := -v;
        end if;
        sample <= to_signed(v, OUT_BITS);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.nco_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant REV : int_array := bit_reverse_table(4);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s1 : signed(9 downto 0);
  signal s2 : signed(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  u1 : entity work.nco port map (clk => clk, rst => rst, sample => s1);
  u2 : entity work.nco
    generic map (CLK_HZ => 50.0e6, OUT_HZ => 1.5625e6, QUARTER => 5, OUT_BITS => 8)
    port map (clk => clk, rst => rst, sample => s2);

  process
    variable hi, lo : integer := 0;
    variable crossings : natural := 0;
    variable prev : integer := 0;
    variable sum : integer := 0;
  begin
    assert REV(1) = 8 and REV(6) = 6 and REV(11) = 13 report "bit reverse" severity error;
    assert ceil_log2(1) = 0 and ceil_log2(2) = 1 and ceil_log2(17) = 5 and ceil_log2(1024) = 10
      report "ceil_log2" severity error;
    wait for 12 ns;
    rst <= '0';
    for i in 1 to 64 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      hi := max(hi, to_integer(s1));
      lo := -max(-lo, -to_integer(s1));
      if prev < 0 and to_integer(s1) >= 0 then
        crossings := crossings + 1;
      end if;
      prev := to_integer(s1);
      sum := sum + to_integer(s2);
    end loop;
    report "u1 range " & integer'image(lo) & " .. " & integer'image(hi) & ", "
      & integer'image(crossings) & " rising zero crossings; u2 sum " & integer'image(sum);
    assert hi = -lo report "asymmetric wave" severity error;
    done <= true;
    wait;
  end process;
end architecture;
