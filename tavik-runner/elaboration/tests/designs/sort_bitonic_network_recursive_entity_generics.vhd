-- A bitonic sorting network built by recursive instantiation: bitonic_sort of N instantiates two halves
-- sorting in opposite directions and a bitonic_merge, which instantiates itself on halves down to one
-- element; keys travel as an unconstrained array of unsigned on ports whose widths come from generics.
-- The bench checks sortedness and that the output is a permutation of the input, for random vectors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sort_pkg is
  type keys_t is array (natural range <>) of unsigned;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sort_pkg.all;

entity bitonic_merge is
  generic (N : positive; W : positive; ASCENDING : boolean);
  port (x : in keys_t(0 to N - 1)(W - 1 downto 0); y : out keys_t(0 to N - 1)(W - 1 downto 0));
end entity;

architecture recursive of bitonic_merge is
  signal stage : keys_t(0 to N - 1)(W - 1 downto 0);
begin
  leaf : if N = 1 generate
    y <= x;
  else generate
    exchange : for i in 0 to N / 2 - 1 generate
      stage(i) <= minimum(x(i), x(i + N / 2)) when ASCENDING else maximum(x(i), x(i + N / 2));
      stage(i + N / 2) <= maximum(x(i), x(i + N / 2)) when ASCENDING else minimum(x(i), x(i + N / 2));
    end generate;
    low : entity work.bitonic_merge
      generic map (N => N / 2, W => W, ASCENDING => ASCENDING)
      port map (x => stage(0 to N / 2 - 1), y => y(0 to N / 2 - 1));
    high : entity work.bitonic_merge
      generic map (N => N / 2, W => W, ASCENDING => ASCENDING)
      port map (x => stage(N / 2 to N - 1), y => y(N / 2 to N - 1));
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sort_pkg.all;

entity bitonic_sort is
  generic (N : positive; W : positive; ASCENDING : boolean := true);
  port (x : in keys_t(0 to N - 1)(W - 1 downto 0); y : out keys_t(0 to N - 1)(W - 1 downto 0));
end entity;

architecture recursive of bitonic_sort is
  signal halves : keys_t(0 to N - 1)(W - 1 downto 0);
begin
  assert N mod 2 = 0 or N = 1 report "bitonic_sort needs a power of two, not " & integer'image(N)
    severity failure;
  leaf : if N = 1 generate
    y <= x;
  else generate
    low : entity work.bitonic_sort
      generic map (N => N / 2, W => W, ASCENDING => true)
      port map (x => x(0 to N / 2 - 1), y => halves(0 to N / 2 - 1));
    high : entity work.bitonic_sort
      generic map (N => N / 2, W => W, ASCENDING => false)
      port map (x => x(N / 2 to N - 1), y => halves(N / 2 to N - 1));
    merge : entity work.bitonic_merge
      generic map (N => N, W => W, ASCENDING => ASCENDING)
      port map (x => halves, y => y);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.env.all;
use work.sort_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 16;
  constant W : positive := 10;
  signal x, up, down : keys_t(0 to N - 1)(W - 1 downto 0) := (others => (others => '0'));

  function image(k : keys_t) return string is
  begin
    if k'length = 1 then
      return integer'image(to_integer(k(k'low)));
    end if;
    return integer'image(to_integer(k(k'low))) & " " & image(k(k'low + 1 to k'high));
  end function;
begin
  sorter : entity work.bitonic_sort generic map (N => N, W => W) port map (x => x, y => up);
  reverse : entity work.bitonic_sort generic map (N => N, W => W, ASCENDING => false)
    port map (x => x, y => down);

  stimulus : process
    variable seed1, seed2 : positive := 20270101;
    variable r            : real;
    variable failures     : natural := 0;
    variable counts       : integer_vector(0 to 2 ** W - 1);
  begin
    for trial in 1 to 40 loop
      for i in x'range loop
        uniform(seed1, seed2, r);
        if trial mod 10 = 0 then
          x(i) <= to_unsigned(integer(r * 3.0), W);    -- many equal keys
        else
          x(i) <= to_unsigned(integer(trunc(r * real(2 ** W))), W);
        end if;
      end loop;
      wait for 1 ns;
      counts := (others => 0);
      for i in 0 to N - 1 loop
        counts(to_integer(x(i))) := counts(to_integer(x(i))) + 1;
        counts(to_integer(up(i))) := counts(to_integer(up(i))) - 1;
        if i > 0 and (up(i - 1) > up(i) or down(i - 1) < down(i)) then
          failures := failures + 1;
        end if;
        if up(i) /= down(N - 1 - i) then
          failures := failures + 1;
        end if;
      end loop;
      if counts /= (counts'range => 0) then
        report "trial " & integer'image(trial) & ": output is not a permutation" severity error;
        failures := failures + 1;
      end if;
      if trial = 1 or trial = 10 then
        report "in:  " & image(x);
        report "out: " & image(up);
      end if;
    end loop;
    report "40 trials, " & integer'image(failures) & " failures";
    finish;
  end process;
end architecture;
