package elem_gp is
  generic (type t; function img (x : t) return string; dflt : t);
end package;

package stack_gp is
  generic (package e is new work.elem_gp generic map (<>); depth : positive);
  use e.all;
  type store_t is array (1 to depth) of t;
  type stack is record items : store_t; top : natural; end record;
  function empty_stack return stack;
  function push (s : stack; x : t) return stack;
  function peek (s : stack) return t;
  function show (s : stack) return string;
end package;
package body stack_gp is
  function empty_stack return stack is begin return (items => (others => dflt), top => 0); end function;
  function push (s : stack; x : t) return stack is
    variable r : stack := s;
  begin
    r.top := r.top + 1;
    r.items(r.top) := x;
    return r;
  end function;
  function peek (s : stack) return t is
  begin
    if s.top = 0 then return dflt; end if;
    return s.items(s.top);
  end function;
  function show (s : stack) return string is
    function from (i : natural) return string is
    begin
      if i > s.top then return ""; end if;
      return " " & img(s.items(i)) & from(i + 1);
    end function;
  begin
    return "<" & from(1) & " >";
  end function;
end package body;

package int_elem is new work.elem_gp generic map (t => integer, img => integer'image, dflt => -1);
package int_stack is new work.stack_gp generic map (e => work.int_elem, depth => 4);

entity tb is end entity;
architecture a of tb is
  function bimg (x : boolean) return string is begin return boolean'image(x); end function;
  package bool_elem is new work.elem_gp generic map (t => boolean, img => bimg, dflt => false);
  package bool_stack is new work.stack_gp generic map (e => bool_elem, depth => 2);
  use work.int_stack.all;
begin
  process
    variable s : work.int_stack.stack := empty_stack;
    variable b : bool_stack.stack := bool_stack.empty_stack;
  begin
    report "empty " & show(s) & " peek " & integer'image(peek(s));
    s := push(push(s, 5), 9);
    b := bool_stack.push(b, true);
    report show(s) & " " & bool_stack.show(b) & " " & integer'image(peek(s));
    assert peek(s) = 9 and bool_stack.peek(b) and s.top = 2 severity failure;
    wait;
  end process;
end architecture;
