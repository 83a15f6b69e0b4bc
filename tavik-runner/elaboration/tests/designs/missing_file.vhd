use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  file created : text open write_mode is "created.txt";
  file stimuli : text open read_mode is "missing.txt";
begin
  process
    variable l : line;
  begin
    readline(stimuli, l);
    report "not reached";
    wait;
  end process;
end architecture sim;
