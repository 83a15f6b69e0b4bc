-- integrator DUT observed and forced through external names; unconstrained array-of-sfixed ports
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

package vec_pkg is
  type sf_vec is array (natural range <>) of sfixed;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use work.vec_pkg.all;

entity integ is
  port (clk : in std_logic;
        x : in sf_vec;
        y : out sfixed);
end entity;

architecture rtl of integ is
  subtype acc_t is sfixed(y'high downto y'low);
  signal acc : acc_t := (others => '0');
begin
  process (clk)
    variable s : acc_t;
  begin
    if rising_edge(clk) then
      s := acc;
      for i in x'range loop
        s := resize(s + x(i), s, fixed_saturate, fixed_truncate);
      end loop;
      acc <= s;
    end if;
  end process;
  y <= acc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.vec_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal x : sf_vec(0 to 2)(0 downto -6);
  signal y : sfixed(4 downto -6);
begin
  dut : entity work.integ port map (clk, x, y);
  process
    alias acc is <<signal .tb.dut.acc : sfixed(4 downto -6)>>;
    alias x_in is <<signal dut.x : sf_vec>>;
    constant W : natural := x'element'length;
  begin
    x <= (to_sfixed(0.25, 0, -6), to_sfixed(-0.125, 0, -6), to_sfixed(0.5, 0, -6));
    report "element width " & integer'image(W) & " x_in'length " & integer'image(x_in'length);
    for i in 1 to 6 loop
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      report "y=" & to_string(y) & " acc=" & real'image(to_real(acc)) & " x_in(2)=" & to_string(x_in(2));
    end loop;
    acc <= force to_sfixed(15.5, 4, -6);
    wait for 1 ns;
    report "forced y=" & to_string(y);
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    report "after clock while forced: " & real'image(to_real(y));
    acc <= release;
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    report "released, saturated: " & real'image(to_real(y));
    x <= (others => to_sfixed(-1.0, 0, -6));
    for i in 1 to 12 loop
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end loop;
    report "negative saturation: " & real'image(to_real(y)) & " " & to_hstring(y);
    wait;
  end process;
end architecture;
