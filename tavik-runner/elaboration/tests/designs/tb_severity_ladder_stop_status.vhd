-- An alert counter in the style of a verification library: alerts at every severity level are
-- counted per level, the test ends with std.env.stop(1) when any error was seen, and nothing after
-- the stop runs.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type alert_counts is array (severity_level) of natural;
  signal clk     : std_logic := '0';
  signal counter : natural := 0;
begin
  clk <= not clk after 5 ns;

  process (clk)
  begin
    if rising_edge(clk) then
      counter <= counter + 1;
    end if;
  end process;

  test : process
    variable counts : alert_counts := (others => 0);
    procedure alert(level : severity_level; msg : string) is
    begin
      counts(level) := counts(level) + 1;
      report "[" & severity_level'image(level) & " #" & integer'image(counts(level)) & "] " & msg
        severity level;
    end procedure;
    procedure summary is
    begin
      for s in severity_level range note to error loop
        report severity_level'image(s) & ": " & integer'image(counts(s));
      end loop;
    end procedure;
  begin
    alert(note, "starting at " & to_string(now));
    wait until counter = 3;
    alert(warning, "counter reached " & integer'image(counter) & " slowly");
    wait until counter = 5;
    if counter mod 2 = 1 then
      alert(error, "odd counter " & integer'image(counter));
    end if;
    alert(note, "still running");
    report "plain report";
    report "warning without alert" severity warning;
    assert counter = 6 report "assertion with default severity";
    assert false report "assertion note" severity note;
    summary;
    if counts(error) > 0 then
      report "stopping with failures at " & to_string(now);
      std.env.stop(1);
    end if;
    report "not reached" severity failure;
    wait;
  end process;

  late : process
  begin
    wait for 1 ms;
    report "the clock should have stopped" severity failure;
    wait;
  end process;
end architecture sim;
