-- The methods of a protected type declared in a process or subprogram reach that frame: they call its
-- subprograms, read and write its variables, also from a subprogram nested in a method and from another
-- method; a protected type of a package instance declared in a process calls the process's function
-- given as the instance's generic subprogram.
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
    variable hits : natural := 0;
    function triple(i : integer) return integer is
    begin
      return 3 * i;
    end function;
    procedure count is
    begin
      hits := hits + 1;
    end procedure;
    package tally is new work.tally_pkg generic map (weight => triple);
    variable t : tally.tally_pt;
    type box is protected
      procedure touch;
      impure function twice return natural;
    end protected;
    type box is protected body
      variable own : natural := 10;
      procedure touch is
        procedure deeper is
        begin
          count;
          own := own + hits;
        end procedure;
      begin
        deeper;
      end procedure;
      impure function twice return natural is
      begin
        touch;
        return own + 2 * hits;
      end function;
    end protected body;
    variable b : box;
    procedure nested(n : natural) is
      variable base : natural := n;
      type acc is protected
        procedure step;
        impure function get return natural;
      end protected;
      type acc is protected body
        procedure step is
        begin
          base := base + triple(1);
        end procedure;
        impure function get return natural is
        begin
          return base;
        end function;
      end protected body;
      variable a : acc;
    begin
      a.step;
      a.step;
      report "nested " & integer'image(a.get);
    end procedure;
  begin
    b.touch;
    report "hits " & integer'image(hits) & " twice " & integer'image(b.twice);
    t.add(4);
    t.add(1);
    report "total " & integer'image(t.total);
    nested(100);
    wait;
  end process;
end architecture;
