-- Generics of the top set by the run's assignments, read by expressions, constants, loop bounds and
-- subprograms.
entity tb is
  generic (n : integer := 3; b : boolean := false; period : time := 2 ns);
end entity tb;

architecture sim of tb is
  constant last : integer := n - 1;
  constant twice : integer := 2 * n;
  function sum_to(k : integer) return integer is
    variable s : integer := 0;
  begin
    for i in 0 to k loop
      s := s + i;
    end loop;
    return s;
  end function sum_to;
begin
  process
  begin
    report "n=" & integer'image(n) & " b=" & boolean'image(b);
    report "last=" & integer'image(last) & " twice=" & integer'image(twice) & " sum=" & integer'image(sum_to(last));
    for i in 1 to n loop
      wait for period;
    end loop;
    report "done";
    wait;
  end process;
end architecture sim;
