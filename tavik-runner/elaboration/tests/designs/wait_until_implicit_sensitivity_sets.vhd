entity tb is
end entity tb;

architecture sim of tb is
  signal x, y : integer := 0;
  signal arr : bit_vector(0 to 3) := "0000";
  constant k : natural := 2;
begin
  x <= 1 after 2 ns, 2 after 6 ns;
  y <= 5 after 4 ns;
  arr(k) <= '1' after 3 ns;
  arr(1) <= '1' after 5 ns;

  p : process
    impure function big return boolean is
    begin
      return y > 3;
    end function;
  begin
    wait until big or x > 1;   -- y read inside the function is not in the implicit set
    report "woke at " & time'image(now) & " x=" & integer'image(x) & " y=" & integer'image(y);
    wait;
  end process;

  q : process
  begin
    wait on arr(k);
    report "arr(k) at " & time'image(now);
    wait until arr(1) = '1' and arr(k) = '1';
    report "both at " & time'image(now);
    wait until arr = "0110" for 1 ns;
    report "aggregate compare at " & time'image(now) & " " & to_string(arr);
    wait;
  end process;
end architecture sim;
