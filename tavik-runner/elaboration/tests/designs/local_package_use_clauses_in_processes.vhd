-- Names made visible by use clauses of packages declared in the architecture, an instance of a generic
-- package among them, looked up again in each process and after each later declaration.
package counter is
  generic (type element_t; init : element_t);
  function start return element_t;
end package counter;

package body counter is
  function start return element_t is
  begin
    return init;
  end function;
end package body counter;

entity tb is
end entity tb;

architecture test of tb is
  package scale is
    constant factor : integer := 3;
    function apply(x : integer) return integer;
  end package scale;

  package body scale is
    function apply(x : integer) return integer is
    begin
      return x * factor;
    end function;
  end package body scale;

  use scale.all;
  package ints is new work.counter generic map (element_t => integer, init => apply(2));
  use ints.all;
  signal total : integer := apply(start);
  constant factor_seen : integer := factor + 1;
begin
  first : process is
    variable n : integer := apply(1);
  begin
    n := n + start;
    report "first " & integer'image(n) & " " & integer'image(total);
    wait;
  end process;

  second : process is
    constant factor : integer := 10;  -- hides the package's
    function apply(x : integer) return integer is
    begin
      return x + factor;
    end function;
  begin
    report "second " & integer'image(apply(start)) & " " & integer'image(factor_seen);
    wait;
  end process;

  third : process is
  begin
    wait for 1 ns;
    report "third " & integer'image(apply(factor)) & " " & integer'image(scale.apply(start));
    wait;
  end process;
end architecture test;
