-- Functions and a process whose loops have yield points (while loops and long for loops), called on every
-- clock edge; the last call overflows inside a while loop.
entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal n : integer := 1;
  signal steps : integer := 0;

  function collatz_steps(start : integer) return integer is
    variable x : integer := start;
    variable count : integer := 0;
  begin
    while x /= 1 loop
      if x mod 2 = 0 then
        x := x / 2;
      else
        x := 3 * x + 1;
      end if;
      count := count + 1;
    end loop;
    return count;
  end function;

  function doubled_until(start, limit : integer) return integer is
    variable x : integer := start;
  begin
    while x < limit loop
      x := x * 2;
    end loop;
    return x;
  end function;
begin
  clk <= not clk after 5 ns when n < 12;

  counter : process (clk)
  begin
    if clk = '1' then
      steps <= collatz_steps(n * 7);
      n <= n + 1;
    end if;
  end process;

  check : process
    variable total : integer := 0;
  begin
    wait until n = 12;
    for i in 1 to 200 loop
      total := total + collatz_steps(i);
    end loop;
    report "steps of 84: " & integer'image(steps) & ", total to 200: " & integer'image(total);
    report "doubled: " & integer'image(doubled_until(3, 1000));
    report "doubled: " & integer'image(doubled_until(3, integer'high));
    wait;
  end process;
end architecture sim;
