library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;

package consts is
  constant DEPTH : positive := 100;
  constant AW : natural := integer(ceil(log2(real(DEPTH))));
  constant K : sfixed(3 downto -8) := to_sfixed(MATH_PI, 3, -8);
  constant F : float32 := to_float(MATH_E);
  constant FR : real := to_real(F);
  type table_t is array (0 to 7) of sfixed(1 downto -10);
  function make_table return table_t;
  constant SINES : table_t;
  constant BITS : natural := natural(floor(log10(1.0e6))) + 1;
  constant HALF : unsigned(AW - 1 downto 0) := to_unsigned(DEPTH / 2, AW);
end package;
package body consts is
  function make_table return table_t is
    variable t : table_t;
  begin
    for i in t'range loop
      t(i) := to_sfixed(sin(real(i) * MATH_PI / 8.0), t(i));
    end loop;
    return t;
  end function;
  constant SINES : table_t := make_table;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use work.consts.all;
entity child is
  generic (W : natural := AW; SCALE : real := 2.0 ** AW; KK : sfixed(3 downto -8) := K);
  port (o : out unsigned(W - 1 downto 0));
end entity;
architecture a of child is
  constant STEPS : natural := natural(SCALE / 4.0);
begin
  o <= to_unsigned(STEPS mod 2 ** W, W);
  process
  begin
    report "child W=" & integer'image(W) & " SCALE=" & real'image(SCALE) & " STEPS=" & integer'image(STEPS) & " KK=" & to_string(KK);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use work.consts.all;
entity tb is end entity;
architecture sim of tb is
  signal o1 : unsigned(AW - 1 downto 0);
  signal o2 : unsigned(3 downto 0);
  constant KD : sfixed(3 downto -8) := resize(K * to_sfixed(-0.5, 0, -1) + K, 3, -8);
begin
  c1 : entity work.child port map (o => o1);
  c2 : entity work.child generic map (W => 4, SCALE => sqrt(1024.0), KK => resize(K * 2, 3, -8)) port map (o => o2);
  process
  begin
    wait for 1 ns;
    report "AW=" & integer'image(AW) & " BITS=" & integer'image(BITS) & " HALF=" & to_string(HALF);
    report "K=" & to_string(K) & " " & real'image(to_real(K)) & " KD=" & to_string(KD);
    report "F=" & to_string(F) & " FR=" & real'image(FR);
    for i in SINES'range loop
      report "sin" & integer'image(i) & " " & to_string(SINES(i)) & " " & real'image(to_real(SINES(i)));
    end loop;
    report "o1=" & to_string(o1) & " o2=" & to_string(o2);
    wait;
  end process;
end architecture;
