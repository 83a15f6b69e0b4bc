-- The methods and the field initial values of a protected type declared in a process or subprogram reach
-- that frame: they call its subprograms, read and write its variables, also from a subprogram nested in a
-- method, from another method and from an object that holds one; a protected type of a package instance
-- declared in a process calls the process's function given as the instance's generic subprogram.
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

entity worker is
  generic (step : natural);
end entity;

architecture a of worker is
begin
  process
    variable done : natural := step;
    procedure advance is
    begin
      done := done + step;
    end procedure;
    type runner is protected
      impure function run return natural;
    end protected;
    type runner is protected body
      variable start : natural := done * 10;
      impure function run return natural is
      begin
        advance;
        return start + done;
      end function;
    end protected body;
    variable r : runner;
  begin
    wait for 1 ns;
    report "worker " & integer'image(r.run);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  w1 : entity work.worker generic map (step => 1);
  w2 : entity work.worker generic map (step => 7);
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
    function ten return natural is
    begin
      return 10;
    end function;
    package tally is new work.tally_pkg generic map (weight => triple);
    variable t : tally.tally_pt;
    type box is protected
      procedure touch;
      impure function twice return natural;
    end protected;
    type box is protected body
      variable own : natural := hits + ten;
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
    type holder is protected
      impure function peek return natural;
    end protected;
    type holder is protected body
      variable inner : box;
      impure function peek return natural is
      begin
        return inner.twice;
      end function;
    end protected body;
    variable h : holder;
    variable b : box;
    procedure nested(n : natural) is
      variable base : natural := n;
      type acc is protected
        procedure step;
        impure function get return natural;
      end protected;
      type acc is protected body
        variable first : natural := base + triple(0);
        procedure step is
        begin
          base := base + triple(1);
        end procedure;
        impure function get return natural is
        begin
          return base + first;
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
    report "peek " & integer'image(h.peek) & " hits " & integer'image(hits);
    wait;
  end process;
end architecture;
