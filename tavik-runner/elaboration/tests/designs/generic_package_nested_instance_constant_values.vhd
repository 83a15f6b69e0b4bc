-- Constants of a generic package initialised from a constant of a package instance declared in it: each
-- instance of the generic package reads its own nested instance's constant, as a name and in expressions.
package counter_pkg is
  generic (width : positive);
  constant limit : natural := 2 ** width - 1;
end package;

package channel_pkg is
  generic (width : positive);
  package counter is new work.counter_pkg generic map (width => width);
  constant top : natural := counter.limit;
  constant span : natural := counter.limit + 1;
  subtype count_t is natural range 0 to counter.limit;
end package;

entity tb is
end entity;

architecture sim of tb is
  package narrow is new work.channel_pkg generic map (width => 2);
  package wide is new work.channel_pkg generic map (width => 3);
  package deep is new work.channel_pkg generic map (width => 4);
begin
  process
  begin
    report "tops " & integer'image(narrow.top) & " " & integer'image(wide.top) & " " &
           integer'image(deep.top);
    report "spans " & integer'image(narrow.span) & " " & integer'image(wide.span) & " " &
           integer'image(deep.span);
    report "highs " & integer'image(narrow.count_t'high) & " " & integer'image(wide.count_t'high) & " " &
           integer'image(deep.count_t'high);
    wait;
  end process;
end architecture;
