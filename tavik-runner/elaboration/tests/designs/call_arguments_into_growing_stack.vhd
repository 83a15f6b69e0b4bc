-- Calls whose frames grow the interpreter's stack while their arguments are read from the caller's frame: a
-- deep recursion that passes its locals on, and a recursive procedure on signal parameters that waits
-- between its nested calls, so that its frames are suspended and resumed as the stack grows.
entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal count : integer := 0;

  function mix(a, b, c, d, e, f, g, h : integer; n : natural) return integer is
    variable x, y : integer;
  begin
    if n = 0 then
      return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
    end if;
    x := (a + h) mod 1000;
    y := (b * 3 + g) mod 1000;
    return (mix(x, y, c + 1, d, e - 1, f, g + n mod 7, h, n - 1) + n) mod 100000;
  end function;

  procedure step(signal s : out integer; signal c : in bit; a, b, c2, d : integer; depth : natural;
                 total : inout integer) is
    variable local : integer;
  begin
    local := mix(a, b, c2, d, depth, a - b, b - c2, d * 2, depth * 40);
    wait until c = '1';
    s <= local;
    total := (total + local) mod 1000000;
    if depth > 0 then
      step(s, c, b, c2, d, local mod 97, depth - 1, total);
    end if;
    report "step " & integer'image(depth) & " local " & integer'image(local) & " total " &
           integer'image(total) & " at " & time'image(now);
  end procedure;
begin
  clk <= not clk after 5 ns when now < 1 us else clk;

  process
    variable total : integer := 0;
    variable a : integer := 1;
  begin
    report "mix 2000: " & integer'image(mix(a, 2, 3, 4, 5, 6, 7, 8, 2000));
    step(count, clk, 11, 22, 33, 44, 12, total);
    report "total " & integer'image(total) & " count " & integer'image(count) & " at " & time'image(now);
    wait;
  end process;
end architecture;
