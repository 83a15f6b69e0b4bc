-- Aliases of the methods of protected objects: with a signature, without one where the name is not
-- overloaded, and inside the protected type body of the type's own methods. A call through the alias
-- calls the method of the object that the aliased name names.
entity tb is
end entity tb;

architecture sim of tb is
  type stack is protected
    procedure push(v : integer);
    procedure push(v : boolean);
    impure function pop return integer;
    impure function depth return natural;
    procedure push_twice(v : integer);
  end protected stack;

  type stack is protected body
    type cells is array (1 to 16) of integer;
    variable items : cells;
    variable count : natural := 0;

    procedure push(v : integer) is
    begin
      count := count + 1;
      items(count) := v;
    end procedure push;

    procedure push(v : boolean) is
    begin
      push(boolean'pos(v));
    end procedure push;

    impure function pop return integer is
    begin
      count := count - 1;
      return items(count + 1);
    end function pop;

    impure function depth return natural is
    begin
      return count;
    end function depth;

    -- An alias of a method of the type itself, called on the object whose method runs.
    alias put is push [integer];

    procedure push_twice(v : integer) is
    begin
      put(v);
      put(v);
    end procedure push_twice;
  end protected body stack;

  shared variable left_stack : stack;
  shared variable right_stack : stack;
  alias push_shared is right_stack.push [integer];

  -- An alias of a method of a formal object.
  procedure fill(variable s : inout stack; n : natural) is
    alias put is s.push [integer];
  begin
    for i in 1 to n loop
      put(i);
    end loop;
  end procedure fill;
begin
  process
    alias push_left is left_stack.push [integer];
    alias push_flag is left_stack.push [boolean];
    alias push_right is right_stack.push [integer];
    alias pop_right is right_stack.pop [return integer];
    alias right_depth is right_stack.depth [return natural];
    alias twice is right_stack.push_twice [integer];
    variable total : integer := 0;
    variable first, second : integer;
  begin
    push_left(5);
    push_flag(true);
    push_right(7);
    twice(9);
    report "left depth " & integer'image(left_stack.depth) & ", right depth " & integer'image(right_depth);
    first := left_stack.pop;
    second := left_stack.pop;
    report "left pops " & integer'image(first) & " then " & integer'image(second);
    while right_depth > 0 loop
      total := total * 10 + pop_right;
    end loop;
    report "right pops " & integer'image(total);
    push_shared(3);
    report "right pops " & integer'image(pop_right) & " pushed through an alias of the architecture";
    wait;
  end process;

  process
    -- An alias with the method's own name.
    variable local : stack;
    alias push is local.push [integer];
    variable total : integer := 0;
  begin
    push(4);
    fill(local, 3);
    while local.depth > 0 loop
      total := total * 10 + local.pop;
    end loop;
    report "local pops " & integer'image(total);
    wait;
  end process;
end architecture sim;
