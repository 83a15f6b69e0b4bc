entity tb is end entity;
architecture sim of tb is
  impure function twice generic (type t; impure function plus(a, b : t) return t) parameter (x : t) return t is
  begin
    return plus(x, x);
  end function;
  type acc_t is protected
    procedure add(x : integer);
    impure function total return integer;
  end protected;
  type acc_t is protected body
    variable sum : integer := 0;
    procedure add(x : integer) is
      impure function plus(a, b : integer) return integer is begin return a + b + sum; end function;
      function dbl is new twice generic map (t => integer, plus => plus);
    begin
      sum := dbl(x);
    end procedure;
    impure function total return integer is begin return sum; end function;
  end protected body;
  shared variable acc : acc_t;
begin
  process
    variable base : real := 0.5;
    impure function scaled(x : real) return real is
      impure function plus(a, b : real) return real is begin return a + b + base; end function;
      function dbl is new twice generic map (t => real, plus => plus);
    begin
      return dbl(x);
    end function;
  begin
    report real'image(scaled(1.0));
    base := 2.0;
    report real'image(scaled(1.0));
    acc.add(3);
    acc.add(4);
    report integer'image(acc.total);
    wait;
  end process;
end architecture;
