-- Arithmetic on TIME: products and quotients with integers and reals, division of times, mod and rem under
-- unary minus, real literals of fractions of the base unit, 'POS, 'VAL, 'SUCC, 'PRED, NOW in an impure
-- function and a constant, and an overflow past TIME'HIGH that ends the run.
entity tb is end;
architecture a of tb is
  impure function stamp return string is begin return "[" & time'image(now) & "]"; end;
  constant T0 : time := now;
  signal period : time := 10 ns;
  signal s : integer := 0;
begin
  s <= s + 1 after period when s < 4;
  assert s /= 3 report stamp & " s is 3" severity note;
  p: process
    variable t : time;
    variable r : real;
    variable i : integer;
  begin
    report "T0=" & time'image(T0);
    t := 7 ns * 2.5;  report "7*2.5=" & time'image(t);
    t := 2.5 * 7 ns;  report "2.5*7=" & time'image(t);
    t := 10 ns / 3;   report "10/3=" & time'image(t);
    t := 10 ns / 3.0; report "10/3.0=" & time'image(t);
    i := 10 ns / 3 ns; report "10ns/3ns=" & integer'image(i);
    t := 10 ns mod 3 ns; report "mod=" & time'image(t);
    t := -10 ns mod 3 ns; report "-mod=" & time'image(t);
    t := -10 ns rem 3 ns; report "-rem=" & time'image(t);
    t := abs(-4 ns); report "abs=" & time'image(t);
    t := minimum(3 ns, 2 ps); report "min=" & time'image(t);
    t := 1.0e-7 sec; report "1e-7 sec=" & time'image(t);
    t := 0.5 fs; report "0.5 fs=" & time'image(t);
    t := 1.5 fs; report "1.5 fs=" & time'image(t);
    r := real(time'pos(1 us)); report "pos=" & real'image(r);
    report "val=" & time'image(time'val(12345));
    report "succ=" & time'image(time'succ(1 ns)) & " pred=" & time'image(time'pred(0 fs));
    wait for 35 ns;
    report stamp & " s=" & integer'image(s);
    t := time'high - now;
    report "remaining=" & time'image(t);
    t := time'high;
    t := t + 1 fs;
    report "unreachable " & time'image(t);
    wait;
  end process;
end;
