-- A protected type declared in an entity, with a public instance of its generic function, called while a
-- process's variables are elaborated and from the architecture's processes.
entity tb is
  type reg_t is protected
    procedure set(x : integer);
    impure function apply generic (function f(a, b : integer) return integer) parameter (x : integer)
      return integer;
    function add(a, b : integer) return integer;
    function plus is new apply generic map (f => add);
    impure function get return integer;
  end protected;

  type reg_t is protected body
    variable v : integer := 10;

    procedure set(x : integer) is
    begin
      v := x;
    end procedure;

    impure function apply generic (function f(a, b : integer) return integer) parameter (x : integer)
      return integer is
    begin
      v := f(v, x);
      return v;
    end function;

    function add(a, b : integer) return integer is
    begin
      return a + b;
    end function;

    impure function get return integer is
    begin
      return v;
    end function;
  end protected body;

  shared variable reg : reg_t;
end entity;

architecture sim of tb is
  function mul(a, b : integer) return integer is
  begin
    return a * b;
  end function;
begin
  p : process
    variable first : integer := reg.plus(5);
    variable second : integer := reg.plus(first);
  begin
    report "first " & integer'image(first) & " second " & integer'image(second) & " now " & integer'image(reg.get);
    reg.set(3);
    report "plus 4 " & integer'image(reg.plus(4));
    wait;
  end process;
end architecture;
