-- A recursive entity: an adder tree that instantiates itself on each half of its input vector until a
-- leaf, generic in width and depth; the bench checks its sums against a loop over random inputs and
-- prints the path of each leaf, cut from the path name of its port with array attributes of that name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity add_tree is
  generic (n : positive; width : positive);
  port (
    x : in std_logic_vector(n * width - 1 downto 0);
    sum : out unsigned(width + 7 downto 0)
  );
end entity;

architecture rec of add_tree is
begin
  split : if leaf : n = 1 generate
    sum <= resize(unsigned(x), sum'length);
    process
    begin
      if x'length = width and n = 1 and sum'length = width + 8 then
        report "leaf " & sum'path_name(1 to sum'path_name'length - 4);
      end if;
      wait;
    end process;
  else node : generate
    constant lo_n : positive := n / 2;
    constant hi_n : positive := n - n / 2;
    signal lo_sum, hi_sum : unsigned(width + 7 downto 0);
  begin
    lo : entity work.add_tree generic map (n => lo_n, width => width)
      port map (x => x(lo_n * width - 1 downto 0), sum => lo_sum);
    hi : entity work.add_tree generic map (n => hi_n, width => width)
      port map (x => x(n * width - 1 downto lo_n * width), sum => hi_sum);
    sum <= lo_sum + hi_sum;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant n : positive := 5;
  constant width : positive := 6;
  signal x : std_logic_vector(n * width - 1 downto 0) := (others => '0');
  signal sum : unsigned(width + 7 downto 0);
begin
  dut : entity work.add_tree generic map (n => n, width => width) port map (x => x, sum => sum);

  process
    variable s1 : positive := 7;
    variable s2 : positive := 99;
    variable u : real;
    variable expected, value : natural;
    variable errors : natural := 0;
  begin
    wait for 1 ns;
    for trial in 1 to 20 loop
      expected := 0;
      for k in 0 to n - 1 loop
        uniform(s1, s2, u);
        value := integer(trunc(u * real(2 ** width)));
        x((k + 1) * width - 1 downto k * width) <= std_logic_vector(to_unsigned(value, width));
        expected := expected + value;
      end loop;
      wait for 1 ns;
      if to_integer(sum) /= expected then
        errors := errors + 1;
        report "trial " & integer'image(trial) & ": sum " & integer'image(to_integer(sum)) & " expected " &
          integer'image(expected) severity error;
      end if;
    end loop;
    x <= (others => '1');
    wait for 1 ns;
    report "all ones: " & integer'image(to_integer(sum)) & ", errors " & integer'image(errors);
    wait;
  end process;
end architecture;
