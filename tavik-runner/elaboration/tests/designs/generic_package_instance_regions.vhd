-- Instances of a generic package with a body in an architecture's and a process's declarative parts, in
-- an entity instantiated twice with its own generic, and with a generic given by another package's
-- constant.
package counter_pkg is
  generic (start : integer; step : integer := 1);
  constant last : integer := start + 3 * step;
  function nth(n : natural) return integer;
  procedure show(name : string);
end package;

package body counter_pkg is
  constant span : integer := last - start;
  function nth(n : natural) return integer is
  begin
    return start + n * step;
  end function;
  procedure show(name : string) is
  begin
    report name & ": " & integer'image(nth(0)) & " " & integer'image(nth(1)) & " .. " &
      integer'image(last) & " span " & integer'image(span);
  end procedure;
end package body;

package settings is
  constant base : integer := 40;
  constant stride : integer := 5;
end package;

package from_settings is new work.counter_pkg generic map (start => work.settings.base, step => work.settings.stride);

entity unit is
  generic (offset : integer);
end entity;

architecture a of unit is
  package local is new work.counter_pkg generic map (start => offset, step => -1);
begin
  process
  begin
    report "unit " & integer'image(offset) & ": " & integer'image(local.nth(1)) & " .. " &
      integer'image(local.last);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  package evens is new work.counter_pkg generic map (start => 0, step => 2);
  package odds is new work.counter_pkg generic map (start => 1, step => 2);
begin
  u1 : entity work.unit generic map (offset => 100);
  u2 : entity work.unit generic map (offset => 200);

  process
    package tens is new work.counter_pkg generic map (start => 10, step => 10);
  begin
    evens.show("evens");
    odds.show("odds");
    tens.show("tens");
    work.from_settings.show("settings");
    report "nth(3): " & integer'image(evens.nth(3)) & " " & integer'image(odds.nth(3)) & " " &
      integer'image(tens.nth(3)) & " " & integer'image(work.from_settings.nth(3));
    report "last: " & integer'image(evens.last) & " " & integer'image(odds.last) & " " &
      integer'image(tens.last) & " " & integer'image(work.from_settings.last);
    wait;
  end process;
end architecture;
