-- A generic package with a body instantiated twice: each instance's body reads its own generic.
package counter_pkg is
  generic (start : integer);
  function first return integer;
end package;

package body counter_pkg is
  function first return integer is
  begin
    return start;
  end function;
end package body;

package from_one is new work.counter_pkg generic map (start => 1);
package from_ten is new work.counter_pkg generic map (start => 10);

entity tb is
end entity;

architecture a of tb is
begin
  process
  begin
    report integer'image(work.from_one.first) & " " & integer'image(work.from_ten.first);
    wait;
  end process;
end architecture;
