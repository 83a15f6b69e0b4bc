-- A systolic FIR of tap instances in a for generate, coefficients from a deferred constant of unconstrained signed elements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fir_pkg is
  type coef_array is array (natural range <>) of signed;
  type sample_array is array (natural range <>) of signed(15 downto 0);
  function sym_coeffs(n : positive; w : positive) return coef_array;
  constant TAPS : coef_array(0 to 4)(11 downto 0);
end package;

package body fir_pkg is
  function sym_coeffs(n : positive; w : positive) return coef_array is
    variable r : coef_array(0 to n - 1)(w - 1 downto 0);
  begin
    for i in 0 to n - 1 loop
      r(i) := to_signed((i + 1) * 10 - ((2 * i - n + 1) ** 2), w);
    end loop;
    return r;
  end function;
  constant TAPS : coef_array(0 to 4)(11 downto 0) := sym_coeffs(5, 12);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_tap is
  port (
    clk : in std_logic;
    x_in : in signed(15 downto 0);
    coef : in signed;
    acc_in : in signed(31 downto 0);
    x_out : out signed(15 downto 0) := (others => '0');
    acc_out : out signed(31 downto 0) := (others => '0')
  );
end entity;

architecture rtl of mac_tap is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      x_out <= x_in;
      acc_out <= acc_in + resize(x_in * coef, 32);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity systolic_fir is
  generic (COEFS : coef_array);
  port (
    clk : in std_logic;
    x : in signed(15 downto 0);
    y : out signed(31 downto 0)
  );
end entity;

architecture rtl of systolic_fir is
  constant N : natural := COEFS'length;
  type acc_array is array (0 to N) of signed(31 downto 0);
  signal xs : sample_array(0 to 2 * N);
  signal accs : acc_array := (others => (others => '0'));
  signal xd : sample_array(0 to N - 1) := (others => (others => '0'));
begin
  xs(0) <= x;
  accs(0) <= (others => '0');
  taps : for i in 0 to N - 1 generate
    signal xdel : signed(15 downto 0) := (others => '0');
  begin
    -- extra register to keep the systolic alignment
    process (clk)
    begin
      if rising_edge(clk) then
        xdel <= xs(2 * i);
      end if;
    end process;
    tap : entity work.mac_tap
      port map (clk => clk, x_in => xdel, coef => COEFS(COEFS'low + N - 1 - i), acc_in => accs(i),
                x_out => xs(2 * i + 2), acc_out => accs(i + 1));
  end generate;
  y <= accs(N);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal x : signed(15 downto 0) := (others => '0');
  signal y : signed(31 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.systolic_fir generic map (COEFS => TAPS) port map (clk, x, y);

  process
    variable outs : integer_vector(0 to 29);
  begin
    for i in TAPS'range loop
      report "coef " & integer'image(i) & " = " & integer'image(to_integer(TAPS(i)));
    end loop;
    -- impulse response
    x <= to_signed(1, 16);
    wait until rising_edge(clk);
    x <= to_signed(0, 16);
    for i in outs'range loop
      wait until rising_edge(clk);
      wait for 1 ns;
      outs(i) := to_integer(y);
    end loop;
    for i in outs'range loop
      if outs(i) /= 0 then
        report "y(" & integer'image(i) & ") = " & integer'image(outs(i));
      end if;
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
