entity tb is end;
architecture a of tb is
  type rec is record a : integer; b : real; end record;
  type grid is array (0 to 1, 0 to 1) of integer;
  type vec is array (0 to 3) of integer;
  procedure get(o : out rec; k : integer := 1) is begin o := (a => 10 * k, b => 0.5 * real(k)); end;
  procedure get(o : out integer; k : integer := 1) is begin o := -k; end;
  procedure put(g : grid) is begin report "grid " & integer'image(g(0, 0) + g(0, 1) * 10 + g(1, 0) * 100 + g(1, 1) * 1000); end;
  procedure put(g : vec) is begin report "vec " & integer'image(g(0) + g(3)); end;
  procedure put(g : integer) is begin report "int"; end;
begin
  process
    variable x : integer;
    variable y : real;
    variable r : rec;
  begin
    get(o.a => x, o.b => y);
    report integer'image(x) & " " & real'image(y);
    get(o.b => y, o.a => x, k => 3);
    report integer'image(x) & " " & real'image(y);
    get(x, 4);
    report integer'image(x);
    get(o => r, k => 2);
    report integer'image(r.a);
    put(g(0, 0) => 1, g(0, 1) => 2, g(1, 0) => 3, g(1, 1) => 4);
    put(g(0) => 5, g(1 to 2) => (0, 0), g(3) => 6);
    put(g => 1);
    wait;
  end process;
end;
