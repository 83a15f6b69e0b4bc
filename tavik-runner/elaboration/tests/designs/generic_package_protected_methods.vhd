-- Methods of a shared variable declared in a generic package, called through a formal package of it:
-- as a procedure call and as a function call in an expression.
package gstore is
  generic (start : integer);
  type counter_t is protected
    procedure add(n : integer);
    impure function get return integer;
  end protected;
  shared variable c : counter_t;
  procedure bump;
end package;

package body gstore is
  type counter_t is protected body
    variable total : integer := start;
    procedure add(n : integer) is
    begin
      total := total + n;
    end procedure;
    impure function get return integer is
    begin
      return total;
    end function;
  end protected body;

  procedure bump is
  begin
    c.add(start);
  end procedure;
end package body;

package user is
  generic (package st is new work.gstore generic map (<>));
  procedure twice;
end package;

package body user is
  procedure twice is
  begin
    st.bump;
    st.c.add(1);
    report "inside " & integer'image(st.c.get);
  end procedure;
end package body;

entity tb is
end entity;

architecture sim of tb is
  package s3 is new work.gstore generic map (start => 3);
  package u is new work.user generic map (st => s3);
begin
  process
  begin
    u.twice;
    s3.bump;
    report integer'image(s3.c.get);
    wait;
  end process;
end architecture;
