-- A package instance declared in a generic package, with a body that reads the instance's own constant:
-- each instance of the generic package reads the constant of its nested instance, from outside through
-- selected names and from the nested instance's body.
package counter_pkg is
  generic (width : positive);
  constant limit : natural := 2 ** width - 1;
  function next_of(n : natural) return natural;
end package;

package body counter_pkg is
  function next_of(n : natural) return natural is
  begin
    if n = limit then
      return 0;
    end if;
    return n + 1;
  end function;
end package body;

package channel_pkg is
  generic (width : positive);
  package counter is new work.counter_pkg generic map (width => width);
end package;

entity tb is
end entity;

architecture sim of tb is
  package narrow is new work.channel_pkg generic map (width => 2);
  package wide is new work.channel_pkg generic map (width => 3);
begin
  process
  begin
    report "limits " & integer'image(narrow.counter.limit) & " " & integer'image(wide.counter.limit);
    report "next of 3 " & integer'image(narrow.counter.next_of(3)) & " " &
           integer'image(wide.counter.next_of(3));
    report "next of 7 " & integer'image(wide.counter.next_of(7));
    wait;
  end process;
end architecture;
