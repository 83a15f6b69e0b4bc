entity tb is
end entity tb;

architecture sim of tb is
  signal a, b, c : natural := 0;
begin
  b <= a;
  c <= b + 1;
  process
  begin
    a <= 4;
    for i in 1 to 4 loop
      wait for 0 ns;
      report "delta " & integer'image(i) & ": a " & integer'image(a) & " b " & integer'image(b) & " c "
        & integer'image(c) & " active " & boolean'image(a'active) & boolean'image(b'active)
        & boolean'image(c'active) & " event " & boolean'image(c'event);
    end loop;
    a <= 4;
    wait for 0 ns;
    report "same value: a active " & boolean'image(a'active) & " event " & boolean'image(a'event);
    wait for 0 ns;
    report "b active " & boolean'image(b'active) & " b event " & boolean'image(b'event) & " last_active "
      & time'image(b'last_active);
    wait;
  end process;
end architecture sim;
