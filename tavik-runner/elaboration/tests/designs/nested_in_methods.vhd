-- Subprograms nested in the methods of a protected type, using its fields and calling its methods; an
-- impure function of a process called from the initial values of the process's own declarations.
entity tb is end;
architecture sim of tb is
  type counter is protected
    procedure add(n : integer);
    impure function get return integer;
  end protected;
  type counter is protected body
    variable total : integer := 0;
    variable adds : natural := 0;
    procedure add(n : integer) is
      procedure add_one is begin total := total + 1; adds := adds + 1; report "now " & integer'image(get); end;
    begin
      for i in 1 to n loop add_one; end loop;
    end;
    impure function get return integer is
      impure function twice return integer is begin return 2 * total + adds; end;
    begin
      return twice;
    end;
  end protected body;
  shared variable c : counter;
begin
  process
    variable base : integer := 7;
    impure function plus(x : integer) return integer is begin return base + x; end;
    constant START : integer := plus(3);
    variable v : integer := plus(START);
  begin
    c.add(3);
    report "get " & integer'image(c.get) & " start " & integer'image(START) & " v " & integer'image(v);
    wait;
  end process;
end;
