entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    a : integer;
    b : bit_vector(0 to 1);
  end record;
  signal p : pair := (0, "00");
  type grid is array (0 to 1, 0 to 1) of integer;
  signal g : grid := ((0, 0), (0, 0));
begin
  process
  begin
    wait for 2 ns;
    p.a <= 5;
    g(1, 0) <= 7;
    wait for 3 ns;
    p.b(1) <= '1';
    wait for 1 ns;
    p.a <= 6;
    g(0, 1) <= 3;
    wait;
  end process;
  process
  begin
    wait for 2 ns;
    wait for 0 ns;
    report "p event " & boolean'image(p'event) & " a event " & boolean'image(p.a'event) & " b event "
      & boolean'image(p.b'event) & " g event " & boolean'image(g'event);
    wait for 4 ns;
    wait for 0 ns;
    report "p.a last " & integer'image(p.a'last_value) & " p last.a " & integer'image(p'last_value.a)
      & " p.b last " & bit'image(p'last_value.b(1)) & " p le " & time'image(p'last_event) & " p.b le "
      & time'image(p.b'last_event);
    report "g last " & integer'image(g'last_value(1, 0)) & integer'image(g'last_value(0, 1)) & " g le "
      & time'image(g'last_event) & " g(1,0) le " & time'image(g(1, 0)'last_event);
    wait;
  end process;
end architecture sim;
