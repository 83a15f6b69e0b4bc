entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : integer := 0;
  signal en : boolean := false;
  signal q, m : integer := -1;
  signal wakes : natural := 0;
begin
  q <= a + b when en else unaffected;

  comb : process (all)
  begin
    m <= a * b;
  end process;

  count : process (m)
  begin
    wakes <= wakes + 1;
  end process;

  process
  begin
    a <= 2;
    wait for 1 ns;
    assert q = -1 and m = 0;
    b <= 3;
    wait for 1 ns;
    assert m = 6 and q = -1;
    en <= true;
    wait for 1 ns;
    assert q = 5;
    en <= false;
    a <= 4;
    wait for 1 ns;
    assert q = 5 and m = 12;
    report "all " & integer'image(q) & " " & integer'image(m) & " wakes " & integer'image(wakes);
    wait;
  end process;
end architecture sim;
