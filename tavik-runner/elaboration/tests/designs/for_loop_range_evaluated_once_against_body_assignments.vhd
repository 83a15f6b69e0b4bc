-- A for loop's range is evaluated once, as the loop starts: assigning the variable or signal that gave
-- a bound, inside the body, changes neither the number of steps nor the last value of the parameter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal pending : natural := 3;
  signal running : boolean := true;

  -- Drains a queue of n items; each step takes one and n is reused as the count left.
  procedure drain(n : inout natural; taken : out natural) is
  begin
    taken := 0;
    for i in 1 to n loop
      n := n - 1;
      taken := taken + 1;
    end loop;
  end procedure;
begin
  clk <= not clk after 5 ns when running;

  producer : process (clk)
  begin
    if rising_edge(clk) then
      pending <= pending + 1;
    end if;
  end process;

  main : process
    variable n, taken, steps, last : natural;
    variable hi : integer := 4;
    variable lo : integer := 0;
  begin
    n := 5;
    drain(n, taken);
    report "drain: took " & integer'image(taken) & ", left " & integer'image(n);

    steps := 0;
    for i in hi downto lo loop
      hi := hi + 10;
      lo := lo - 10;
      steps := steps + 1;
      last := i;
    end loop;
    report "downto: " & integer'image(steps) & " steps, last " & integer'image(last) & ", bounds now "
      & integer'image(hi) & " and " & integer'image(lo);

    -- The signal grows by one at each clock while the loop waits for clocks.
    steps := 0;
    for i in 1 to pending loop
      wait until rising_edge(clk);
      steps := steps + 1;
    end loop;
    report "clocked: " & integer'image(steps) & " steps, pending now " & integer'image(pending);
    assert steps = 3 report "the range was read again" severity failure;
    running <= false;
    wait;
  end process;
end architecture;
