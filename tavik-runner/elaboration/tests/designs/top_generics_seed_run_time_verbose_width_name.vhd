-- A bench configured by top-level generics given on the command line: a seed, a run time, a verbosity
-- flag, a width and a name; the random stimulus and the end time follow them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
  generic (
    SEED : positive := 1;
    RUN_TIME : time := 100 ns;
    VERBOSE : boolean := false;
    WIDTH : positive := 4;
    NAME : string := "default"
  );
end entity tb;

architecture sim of tb is
  signal value : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process
    variable s1 : positive := SEED;
    variable s2 : positive := 2 * SEED + 1;
    variable r : real;
    variable ones : natural := 0;
  begin
    report NAME & ": seed " & integer'image(SEED) & " width " & integer'image(WIDTH) & " run time "
      & time'image(RUN_TIME) & " verbose " & boolean'image(VERBOSE);
    while now < RUN_TIME loop
      uniform(s1, s2, r);
      value <= to_unsigned(integer(trunc(r * real(2 ** WIDTH))), WIDTH);
      wait for 10 ns;
      if VERBOSE then
        report "value " & to_hstring(value);
      end if;
      if value(0) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    report "odd values " & integer'image(ones) & " at " & time'image(now);
    wait;
  end process;
end architecture sim;
