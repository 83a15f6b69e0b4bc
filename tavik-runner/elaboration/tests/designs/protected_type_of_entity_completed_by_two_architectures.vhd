-- A protected type declared in an entity and completed differently by two of its architectures: each
-- instance's objects of the type use the body of that instance's architecture.
entity counter is
  generic (step : integer := 1);
  type acc is protected
    procedure add(n : integer);
    impure function get return integer;
    impure function tag return string;
  end protected;
begin
  -- The entity's own statements use the body of the instance's architecture.
  check : process
    variable own : acc;
  begin
    own.add(step);
    report "entity process of " & own.tag & ": " & integer'image(own.get);
    wait;
  end process;
end entity;

architecture plus of counter is
  type acc is protected body
    variable total : integer := 10;
    constant name : string := "plus";
    procedure add(n : integer) is
    begin
      total := total + n;
    end procedure;
    impure function get return integer is
    begin
      return total;
    end function;
    impure function tag return string is
    begin
      return name;
    end function;
  end protected body;

  -- A protected type of the architecture with a field of the entity's type.
  type pair is protected
    procedure add_both(n : integer);
    impure function sum return integer;
  end protected;
  type pair is protected body
    variable first, second : acc;
    procedure add_both(n : integer) is
    begin
      first.add(n);
      second.add(2 * n);
    end procedure;
    impure function sum return integer is
    begin
      return first.get + second.get;
    end function;
  end protected body;

  shared variable a : acc;
  shared variable p : pair;

  procedure bump(variable x : inout acc; n : integer) is
  begin
    x.add(n);
  end procedure;
begin
  process
    variable v : acc;
  begin
    wait for 1 ns;
    report "plus initial: a=" & integer'image(a.get) & " v=" & integer'image(v.get) & " pair=" &
           integer'image(p.sum);
    a.add(step);
    bump(v, step);
    bump(v, 1);
    p.add_both(step);
    report a.tag & " after: a=" & integer'image(a.get) & " v=" & integer'image(v.get) & " pair=" &
           integer'image(p.sum);
    wait;
  end process;
end architecture;

architecture times of counter is
  type acc is protected body
    variable total : integer := 1;
    constant name : string := "times";
    procedure add(n : integer) is
    begin
      total := total * (n + 1);
    end procedure;
    impure function get return integer is
    begin
      return total;
    end function;
    impure function tag return string is
    begin
      return name;
    end function;
  end protected body;

  shared variable a : acc;

  procedure bump(variable x : inout acc; n : integer) is
  begin
    x.add(n);
  end procedure;
begin
  process
    variable v : acc;
  begin
    wait for 2 ns;
    report "times initial: a=" & integer'image(a.get) & " v=" & integer'image(v.get);
    a.add(step);
    bump(v, step);
    bump(v, 1);
    report a.tag & " after: a=" & integer'image(a.get) & " v=" & integer'image(v.get);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  u1 : entity work.counter(plus) generic map (step => 3);
  u2 : entity work.counter(times) generic map (step => 3);
  u3 : entity work.counter(plus) generic map (step => 5);
end architecture;
