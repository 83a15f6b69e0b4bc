entity tb is
end entity tb;

architecture sim of tb is
  procedure show(x : natural) is
  begin
    report "x " & integer'image(x);
  end procedure;
begin
  process
    variable v : integer := 0;
  begin
    -- An actual outside the formal's subtype fails before the call.
    show(v);
    v := v - 1;
    show(v);
    report "not reached";
    wait;
  end process;
end architecture sim;
