-- Errors that do not stop the run, counted and summarised in a final process that calls finish; an
-- assertion with severity error in a function, a concurrent assertion and a warning on the way.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : unsigned(3 downto 0) := (others => '0');
  signal sum : unsigned(4 downto 0);
  signal checks : natural := 0;
  signal finished : boolean := false;

  function checked_add(x, y : unsigned) return unsigned is
    variable r : unsigned(x'length downto 0) := resize(x, x'length + 1) + y;
  begin
    assert r < 24 report "sum " & to_string(r) & " out of range" severity error;
    return r;
  end function;
begin
  sum <= checked_add(a, b);

  assert sum /= 17 report "concurrent check: sum is 17" severity warning;

  stimulus : process
  begin
    for i in 0 to 5 loop
      a <= to_unsigned(i * 3, 4);
      b <= to_unsigned(15 - i, 4);
      wait for 1 ns;
      checks <= checks + 1;
      report "a " & to_string(a) & " b " & to_string(b) & " sum " & integer'image(to_integer(sum));
    end loop;
    finished <= true;
    wait;
  end process;

  final : process
  begin
    wait until finished;
    report "ran " & integer'image(checks) & " checks";
    std.env.finish(1);
  end process;
end architecture;
