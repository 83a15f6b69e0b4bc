-- Types, record constants and operators declared in a generic package instantiated twice: each instance
-- has its own types and values, used by its body and by the test bench.
package state_pkg is
  generic (FIRST : natural);
  type state_t is (idle, busy, done);
  type pair_t is record
    state : state_t;
    count : natural;
  end record;
  constant START : pair_t := (idle, FIRST);
  function next_of(p : pair_t) return pair_t;
  procedure where;
end package;

package body state_pkg is
  function next_of(p : pair_t) return pair_t is
  begin
    if p.state = done then
      return (idle, p.count + 1);
    end if;
    return (state_t'succ(p.state), p.count + 1);
  end function;
  procedure where is
  begin
    report "start " & state_t'image(START.state) & " " & integer'image(START.count);
  end procedure;
end package body;

package one is new work.state_pkg generic map (FIRST => 1);
package two is new work.state_pkg generic map (FIRST => 20);

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable a : work.one.pair_t := work.one.START;
    variable b : work.two.pair_t := work.two.START;
  begin
    for i in 1 to 3 loop
      a := work.one.next_of(a);
      b := work.two.next_of(work.two.next_of(b));
    end loop;
    report work.one.state_t'image(a.state) & " " & integer'image(a.count) & " " &
      work.two.state_t'image(b.state) & " " & integer'image(b.count);
    report boolean'image(work.one."="(a.state, work.one.idle)) & " " &
      boolean'image(work.two."="(b, work.two.START)) & " " & boolean'image(work.two."="(b.state, work.two.busy));
    work.one.where;
    work.two.where;
    wait;
  end process;
end architecture;
