-- decimating CIC-like accumulator with a BFM package: procedures waiting on clocks, unconstrained sfixed signal parameters
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

package bfm is
  procedure drive(signal clk : in std_logic; signal d : out sfixed; signal v : out std_logic; x : real);
  procedure expect(signal clk : in std_logic; signal q : in sfixed; signal qv : in std_logic;
                   ref : real; tol : real; variable errors : inout natural);
end package;

package body bfm is
  procedure drive(signal clk : in std_logic; signal d : out sfixed; signal v : out std_logic; x : real) is
  begin
    d <= to_sfixed(x, d'high, d'low);
    v <= '1';
    wait until rising_edge(clk);
    v <= '0';
  end procedure;
  procedure expect(signal clk : in std_logic; signal q : in sfixed; signal qv : in std_logic;
                   ref : real; tol : real; variable errors : inout natural) is
  begin
    loop
      wait until rising_edge(clk);
      exit when qv = '1';
    end loop;
    wait for 0 ns;
    if abs(to_real(q) - ref) > tol then
      errors := errors + 1;
      report "expected " & real'image(ref) & " got " & to_string(q) & " (" & real'image(to_real(q)) & ")" severity error;
    else
      report "ok " & to_string(q) & " range " & integer'image(q'left) & " downto " & integer'image(q'right);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity decim is
  generic (R : positive := 4);
  port (clk, rst : in std_logic;
        d : in sfixed(0 downto -7); dv : in std_logic;
        q : out sfixed(3 downto -7); qv : out std_logic);
end entity;

architecture rtl of decim is
begin
  process (clk)
    variable acc : sfixed(3 downto -7);
    variable cnt : natural range 0 to R - 1;
  begin
    if rising_edge(clk) then
      qv <= '0';
      if rst = '1' then
        acc := (others => '0');
        cnt := 0;
      elsif dv = '1' then
        acc := resize(acc + d, acc, fixed_wrap, fixed_truncate);
        if cnt = R - 1 then
          q <= acc;
          qv <= '1';
          acc := (others => '0');
          cnt := 0;
        else
          cnt := cnt + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.bfm.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal d : sfixed(0 downto -7) := (others => '0');
  signal dv, qv : std_logic := '0';
  signal q : sfixed(3 downto -7);
  signal finished : boolean := false;
  type real_arr is array (natural range <>) of real;
  constant SAMPLES : real_arr := (0.5, 0.25, -0.125, 0.75, -1.0, -1.0, 0.5, 0.9921875, 0.1, 0.2, 0.3, 0.4);
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.decim generic map (R => 4) port map (clk, rst, d, dv, q, qv);
  src : process
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in SAMPLES'range loop
      drive(clk, d, dv, SAMPLES(i));
      if i mod 3 = 2 then
        wait until rising_edge(clk);
      end if;
    end loop;
    wait;
  end process;
  chk : process
    variable errors : natural := 0;
    variable ref : real;
  begin
    for k in 0 to SAMPLES'length / 4 - 1 loop
      ref := 0.0;
      for j in 0 to 3 loop
        ref := ref + SAMPLES(4 * k + j);
      end loop;
      expect(clk, q, qv, ref, 0.04, errors);
    end loop;
    finished <= true;
    assert errors = 0 report integer'image(errors) & " mismatches" severity failure;
    wait;
  end process;
end architecture;
