entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable t : time := time'high - 1 fs;
  begin
    t := t + 1 fs;
    report "at " & time'image(t);
    t := t + 1 fs;
    report "not reached";
    wait;
  end process;
end architecture sim;
