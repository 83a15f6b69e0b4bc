-- A protected type of a package instance declared in a process whose method calls the process's own
-- function through a generic subprogram is refused with a located error.
package tally_pkg is
  generic (function weight(i : integer) return integer);
  type tally_pt is protected
    procedure add(i : integer);
    impure function total return integer;
  end protected;
end package;

package body tally_pkg is
  type tally_pt is protected body
    variable sum : integer := 0;
    procedure add(i : integer) is
    begin
      sum := sum + weight(i);
    end procedure;
    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body;
end package body;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    function triple(i : integer) return integer is
    begin
      return 3 * i;
    end function;
    package tally is new work.tally_pkg generic map (weight => triple);
    variable t : tally.tally_pt;
  begin
    t.add(4);
    report "total " & integer'image(t.total);
    wait;
  end process;
end architecture;
