library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use std.textio.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture sim of tb is
begin
  process
    variable acc : sfixed(15 downto -16) := (others => '0');
    variable a, b : sfixed(7 downto -8);
    variable p : sfixed(15 downto -16);
    variable r : sfixed(3 downto -4);
    variable sum : real := 0.0;
    variable check : integer := 0;
    variable l : line;
  begin
    for i in 0 to N - 1 loop
      a := to_sfixed(real(i mod 97) / 7.0 - 5.0, a);
      b := to_sfixed(real((i * 13) mod 53) / 11.0 - 2.0, b);
      p := resize(a * b, p);
      acc := resize(acc + p, acc, fixed_wrap, fixed_truncate);
      r := resize(a, r, fixed_saturate, fixed_round);
      sum := sum + to_real(r);
      check := (check * 31 + to_integer(signed(to_slv(acc(15 downto 0))))) mod 1000003;
    end loop;
    write(l, string'("acc=") & to_string(acc));
    writeline(output, l);
    write(l, string'("check=") & integer'image(check) & " sum=" & integer'image(integer(sum * 16.0)));
    writeline(output, l);
    wait;
  end process;
end architecture;
