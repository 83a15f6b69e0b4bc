use work.int_stack.all;
architecture behav of worker is
begin
  process
    variable s : stack_t;
    variable e : integer;
  begin
    s.top := 0;
    for i in 1 to N loop
      push(s, i * i);
    end loop;
    report "stack:" & dump(s);
    pop(s, e);
    report "popped " & integer'image(e) & ", left:" & dump(s);
    done <= true;
    wait;
  end process;
end architecture behav;
