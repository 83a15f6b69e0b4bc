entity tb is end;
architecture a of tb is
  signal a, b : integer := 0;
  signal y, z : integer := 0;
  impure function f(x : integer) return integer is begin return x * 10 + b; end;
  procedure g(signal x : in integer; signal o : out integer) is begin o <= x * 100 + b; end;
begin
  y <= f(a);
  g(a, z);
  process begin
    a <= 1; wait for 1 ns;
    b <= 5; wait for 1 ns;
    report "y=" & integer'image(y) & " z=" & integer'image(z);
    a <= 2; wait for 1 ns;
    report "y=" & integer'image(y) & " z=" & integer'image(z);
    wait;
  end process;
  p2: process(all) begin
    report "p2 sees " & integer'image(f(a));
  end process;
end;
