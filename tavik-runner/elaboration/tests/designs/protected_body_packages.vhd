-- Packages declared in a protected type body: each object of the type elaborates its own copy of their
-- constants and variables, and the package's subprograms, named through the package or directly, work on
-- the object's copy.
entity tb is
end entity;

architecture bench of tb is
  type counter_t is protected
    procedure add(n : integer);
    impure function total return integer;
    impure function calls return integer;
  end protected;

  type counter_t is protected body
    package scaling is
      constant factor : integer := 3;
      variable hits : natural := 0;
      impure function scaled(n : integer) return integer;
    end package;
    package body scaling is
      impure function scaled(n : integer) return integer is
      begin
        hits := hits + 1;
        return n * factor;
      end function;
    end package body;
    use scaling.all;
    variable sum : integer := 0;
    procedure add(n : integer) is
    begin
      sum := sum + scaling.scaled(n) + scaled(1);
    end procedure;
    impure function total return integer is
    begin
      return sum + scaling.factor;
    end function;
    impure function calls return integer is
    begin
      return hits;
    end function;
  end protected body;

  shared variable c : counter_t;
  shared variable d : counter_t;
begin
  process
  begin
    c.add(2);
    c.add(5);
    d.add(10);
    report "c total " & integer'image(c.total) & " calls " & integer'image(c.calls);
    report "d total " & integer'image(d.total) & " calls " & integer'image(d.calls);
    wait;
  end process;
end architecture;
