-- Protected objects in generate and block statements, a protected object declared in a method, another
-- object of the type passed to a method, and fields of a record type holding a LINE.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type counter_t is protected
    procedure inc(by : integer := 1);
    impure function get return integer;
    procedure absorb(variable other : inout counter_t);
  end protected counter_t;

  type counter_t is protected body
    constant start : integer := 10;
    variable n : integer := start;

    type entry_t is record
      text : line;
      weight : integer;
    end record entry_t;
    variable entry : entry_t;

    impure function initial return integer is
    begin
      return start * 2;
    end function initial;
    variable m : integer := initial;

    procedure inc(by : integer := 1) is
    begin
      n := n + by;
    end procedure inc;

    impure function get return integer is
    begin
      return n + m;
    end function get;

    procedure absorb(variable other : inout counter_t) is
      variable scratch : counter_t;
    begin
      scratch.inc(1000);
      n := n + other.get + scratch.get;
      entry.weight := entry.weight + 1;
      write(entry.text, string'("x"));
      report "absorbed " & entry.text.all & " " & integer'image(entry.weight);
    end procedure absorb;
  end protected body counter_t;

  shared variable total : counter_t;
begin
  lanes: for i in 1 to 2 generate
    shared variable lane_count : counter_t;
  begin
    process
    begin
      lane_count.inc(i);
      report "lane " & integer'image(i) & ": " & integer'image(lane_count.get);
      wait;
    end process;
  end generate lanes;

  side: block
    shared variable side_count : counter_t;
  begin
    process
      variable mine : counter_t;
    begin
      wait for 1 ns;
      mine.inc;
      total.absorb(mine);
      total.absorb(side_count);
      report "total " & integer'image(total.get);
      wait;
    end process;
  end block side;
end architecture sim;
