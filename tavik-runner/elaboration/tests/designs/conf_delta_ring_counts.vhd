entity tb is
end entity tb;

architecture sim of tb is
  type ints is array (0 to 3) of natural;
  signal ring : ints := (others => 0);
  signal deltas : natural := 0;
  signal stop : boolean := false;
begin
  stages : for i in 1 to 3 generate
    ring(i) <= ring(i - 1) + 1 when not stop else ring(i);
  end generate stages;
  process
    variable n : natural := 0;
  begin
    ring(0) <= 10;
    loop
      wait on ring;
      n := n + 1;
      report "delta " & integer'image(n) & " now " & time'image(now) & " ring " & integer'image(ring(0)) & " "
        & integer'image(ring(1)) & " " & integer'image(ring(2)) & " " & integer'image(ring(3)) & " last_event "
        & time'image(ring'last_event) & " r3 active " & boolean'image(ring(3)'active);
      exit when ring(3) = 13;
    end loop;
    ring(0) <= 20 after 1 ns;
    wait for 1 ns;
    report "after 1 ns ring(0) " & integer'image(ring(0)) & " ring(3) " & integer'image(ring(3));
    wait for 0 ns;
    wait for 0 ns;
    wait for 0 ns;
    report "three deltas later ring(3) " & integer'image(ring(3)) & " last_event " & time'image(ring(3)'last_event);
    wait;
  end process;
end architecture sim;
