-- A postponed process runs once per time step, after the last delta, and sees the final values.
entity tb is
end entity;

architecture bench of tb is
  signal a : integer := 0;
  signal b : integer := 0;
begin
  steps : process
  begin
    a <= 1;
    wait for 0 ns;
    a <= 2;
    wait for 0 ns;
    a <= 3;
    wait for 5 ns;
    a <= 4;
    wait;
  end process;

  b <= a * 10;

  plain : process (a, b)
  begin
    report "plain a = " & integer'image(a) & " b = " & integer'image(b);
  end process;

  late : postponed process (a, b)
  begin
    report "postponed a = " & integer'image(a) & " b = " & integer'image(b) & " at " & time'image(now);
  end process;

  postponed assert b /= 30 report "postponed assert sees b = " & integer'image(b) severity note;
end architecture;
