-- Postponed processes and a postponed concurrent assertion check values only once the deltas of a
-- time step have settled: a combinational chain with glitches through deltas is checked both by an
-- ordinary process (which sees the intermediate values) and by a postponed one (which sees only the
-- final value at each time).
entity tb is
end entity;

architecture bench of tb is
  signal a, b, c : natural := 0;
  signal sum, sum2 : natural := 0;
  signal events, post_events : natural := 0;
begin
  b <= a + 1;
  c <= b * 2;
  sum <= a + b + c;
  sum2 <= sum;

  ordinary : process(sum)
  begin
    report "ordinary sees sum " & integer'image(sum) & " (a " & integer'image(a) & ")";
  end process;

  final : postponed process(sum)
  begin
    report "postponed sees sum " & integer'image(sum) & " a " & integer'image(a) & " sum2 " & integer'image(sum2);
  end process;

  postponed assert sum = 4 * a + 3 or now = 0 ns
    report "inconsistent sum " & integer'image(sum) & " for a " & integer'image(a) severity error;

  stim : process
  begin
    for i in 1 to 3 loop
      wait for 10 ns;
      a <= i * 10;
    end loop;
    wait for 10 ns;
    a <= 7;
    wait for 0 ns;
    a <= 8;
    wait;
  end process;
end architecture;
