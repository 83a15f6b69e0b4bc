-- A generic package instantiated inside a procedure with actuals that depend on the procedure's
-- parameters, so that every call elaborates its own instance; a generic function instantiated inside a
-- function; both called from processes with different arguments.
package window_gpkg is
  generic (width : positive; fill : character);
  subtype window_t is string(1 to width);
  function frame(s : string) return window_t;
end package;

package body window_gpkg is
  function frame(s : string) return window_t is
    variable w : window_t := (others => fill);
  begin
    for i in 1 to minimum(width, s'length) loop
      w(i) := s(s'left + i - 1);
    end loop;
    return w;
  end function;
end package body;

entity tb is
end entity;

architecture sim of tb is
  procedure show(text : string; width : positive; fill : character) is
    package win is new work.window_gpkg generic map (width => width, fill => fill);
    variable w : win.window_t;
  begin
    w := win.frame(text);
    report "[" & w & "] width " & integer'image(win.window_t'length);
  end procedure;

  function count_if generic (type t; function pred(x : t) return boolean)
    parameter (a : t; b : t; c : t) return natural is
    variable n : natural := 0;
  begin
    if pred(a) then n := n + 1; end if;
    if pred(b) then n := n + 1; end if;
    if pred(c) then n := n + 1; end if;
    return n;
  end function;

  function positives(a, b, c : integer) return natural is
    function is_positive(x : integer) return boolean is
    begin
      return x > 0;
    end function;
    function count is new count_if generic map (t => integer, pred => is_positive);
  begin
    return count(a, b, c);
  end function;
begin
  p1 : process
  begin
    show("hello", 8, '.');
    show("truncated text", 4, '-');
    wait for 1 ns;
    show("", 3, '#');
    wait;
  end process;

  p2 : process
  begin
    show("x", 1, '?');
    report "positives " & integer'image(positives(1, -2, 3)) & " " & integer'image(positives(0, 0, 0));
    wait;
  end process;
end architecture;
