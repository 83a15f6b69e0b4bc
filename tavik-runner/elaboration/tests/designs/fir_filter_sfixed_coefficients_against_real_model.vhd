library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
entity fir is
  generic (TAPS : positive := 4);
  port (clk, rst : in std_logic; x : in sfixed(1 downto -10); y : out sfixed(3 downto -10); vin : in std_logic; vout : out std_logic);
end entity;
architecture rtl of fir is
  type coef_t is array (0 to TAPS - 1) of sfixed(1 downto -10);
  function make_coefs return coef_t is
    variable c : coef_t;
  begin
    for i in c'range loop
      c(i) := to_sfixed(1.0 / real(i + 2), 1, -10);
    end loop;
    return c;
  end function;
  constant COEF : coef_t := make_coefs;
  type dl_t is array (0 to TAPS - 1) of sfixed(1 downto -10);
  signal dl : dl_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(3 downto -10);
  begin
    if rising_edge(clk) then
      vout <= '0';
      if rst = '1' then
        dl <= (others => (others => '0'));
      elsif vin = '1' then
        dl <= x & dl(0 to TAPS - 2);
        acc := (others => '0');
        for i in 0 to TAPS - 1 loop
          if i = 0 then
            acc := resize(acc + x * COEF(0), acc'high, acc'low);
          else
            acc := resize(acc + dl(i - 1) * COEF(i), acc'high, acc'low);
          end if;
        end loop;
        y <= acc;
        vout <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x : sfixed(1 downto -10) := (others => '0');
  signal y : sfixed(3 downto -10);
  signal vin, vout : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.fir generic map (TAPS => 5) port map (clk, rst, x, y, vin, vout);
  process
    variable hist : real_vector(0 to 4) := (others => 0.0);
    variable ref, maxerr, e : real := 0.0;
    variable xr : real;
    variable n : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 0 to 999 loop
      xr := 0.9 * sin(real(i) * 0.07) + 0.05 * cos(real(i) * 1.3);
      x <= to_sfixed(xr, 1, -10);
      vin <= '1';
      wait until rising_edge(clk);
      hist := to_real(x) & hist(0 to 3);
      ref := 0.0;
      for k in 0 to 4 loop
        ref := ref + hist(k) * to_real(to_sfixed(1.0 / real(k + 2), 1, -10));
      end loop;
      wait for 1 ns;
      if vout = '1' then
        e := abs (to_real(y) - ref);
        if e > maxerr then maxerr := e; end if;
        n := n + 1;
      end if;
      if i = 100 then report "y(100) = " & to_string(y) & " = " & integer'image(integer(to_real(y) * 1024.0)) & "/1024"; end if;
    end loop;
    report "outputs " & integer'image(n) & " max error *1e4 = " & integer'image(integer(maxerr * 1.0e4));
    assert maxerr < 0.01 report "filter error too large" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
