-- Procedures with out and inout signal parameters called with named associations, concurrently and from a
-- process: the calling process drives the actuals named in the association.
entity tb is end;
architecture sim of tb is
  signal clk : bit := '0';
  signal a, b, c : natural := 0;
  signal flag : bit := '0';
  procedure tick(signal ck : in bit; signal n : inout natural; constant step : natural) is
  begin
    if ck'event and ck = '1' then
      n <= n + step;
    end if;
  end procedure;
  procedure pulse(signal o : out bit; constant width : time) is
  begin
    o <= '1', '0' after width;
  end procedure;
begin
  clk <= not clk after 5 ns when now < 50 ns;
  tick(clk, a, 1);
  tick(ck => clk, n => b, step => 3);
  process (clk)
  begin
    tick(clk, n => c, step => 2);
  end process;
  process
  begin
    wait for 12 ns;
    pulse(width => 3 ns, o => flag);
    wait for 1 ns;
    report "flag " & bit'image(flag);
    wait for 3 ns;
    report "flag " & bit'image(flag);
    wait for 50 ns;
    report integer'image(a) & " " & integer'image(b) & " " & integer'image(c);
    wait;
  end process;
end;
