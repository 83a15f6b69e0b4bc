-- Values that fail a static check in statements that may never run are warnings
-- at analysis; the library is saved, and the check fails when the statement runs.
entity tb is
end entity;

architecture sim of tb is
  signal mode : natural := 0;
begin
  process
    variable level : integer range 0 to 10 := 0;
    variable code : natural;
  begin
    if mode = 1 then
      level := 20;
    end if;
    report "level " & integer'image(level);
    mode <= 1;
    wait for 1 ns;
    if mode = 1 then
      code := integer'value("12");
      report "code " & integer'image(code);
      level := 20;
    end if;
    report "not reached";
    wait;
  end process;
end architecture;
