package defs is
  type mode is (idle, load, shift, hold);
  function next_mode (m : mode) return mode;
end package defs;

package body defs is
  function next_mode (m : mode) return mode is
  begin
    if m = mode'high then
      return mode'low;
    end if;
    return mode'succ(m);
  end function;
end package body defs;

entity tb is
end entity tb;

architecture sim of tb is
  -- an alias of a type makes its literals and predefined operators visible
  alias mode is work.defs.mode;
  alias step is work.defs.next_mode [work.defs.mode return work.defs.mode];
begin
  process
    variable m : mode := idle;
    variable n : natural := 0;
  begin
    while m /= hold loop
      m := step(m);
      n := n + 1;
    end loop;
    assert n = 3 and m = hold and m > shift and mode'pos(m) = 3;
    assert step(hold) = idle;
    report "mode " & mode'image(m) & " after " & integer'image(n) & " " & to_string(step(load));
    wait;
  end process;
end architecture sim;
