-- A generic package of the top that gives its whole generic map is the instance of that map; the generic
-- constant before it, which the map reads, takes its value from the run options.
package scaled is
  generic (factor : natural);
  constant twice : natural := factor * 2;
  function times(x : integer) return integer;
end package;

package body scaled is
  function times(x : integer) return integer is
  begin
    return x * factor;
  end function;
end package body;

entity tb is
  generic (
    n : natural := 1;
    package q is new work.scaled generic map (factor => n + 2));
end entity;

architecture a of tb is
begin
  process
  begin
    report integer'image(q.twice) & " " & integer'image(q.times(10));
    wait;
  end process;
end architecture;
