package body stack_gen is
  procedure push(variable s : inout stack_t; e : element_t) is
  begin
    assert s.top < DEPTH report "stack full" severity failure;
    s.items(s.top) := e;
    s.top := s.top + 1;
  end procedure push;
  procedure pop(variable s : inout stack_t; e : out element_t) is
  begin
    assert s.top > 0 report "stack empty" severity failure;
    s.top := s.top - 1;
    e := s.items(s.top);
  end procedure pop;
  function dump(s : stack_t) return string is
  begin
    if s.top = 0 then
      return "";
    end if;
    return dump((items => s.items, top => s.top - 1)) & " " & image(s.items(s.top - 1));
  end function dump;
end package body stack_gen;
