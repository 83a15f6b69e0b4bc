-- An end-of-test procedure of a package that summarises the alerts counted by a protected type and stops
-- with a status made of the error count, reached from a watchdog and from the test sequence.
use std.env.all;

package test_ctrl is
  type alerts_t is protected
    procedure alert(msg : string; level : severity_level := error);
    impure function count(level : severity_level) return natural;
  end protected;
  shared variable alerts : alerts_t;
  procedure end_test(name : string);
end package;

package body test_ctrl is
  type alerts_t is protected body
    type counts_t is array (severity_level) of natural;
    variable counts : counts_t := (others => 0);

    procedure alert(msg : string; level : severity_level := error) is
    begin
      counts(level) := counts(level) + 1;
      report "ALERT " & severity_level'image(level) & ": " & msg severity level;
    end procedure;

    impure function count(level : severity_level) return natural is
    begin
      return counts(level);
    end function;
  end protected body;

  procedure end_test(name : string) is
    variable errors : natural := alerts.count(error) + alerts.count(failure);
  begin
    report name & " done: " & integer'image(alerts.count(note)) & " notes, "
      & integer'image(alerts.count(warning)) & " warnings, " & integer'image(errors) & " errors";
    if errors = 0 then
      stop(0);
    else
      stop(errors);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.test_ctrl.all;

entity tb is
end entity;

architecture sim of tb is
  signal count : natural := 0;
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 200 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;

  test_seq : process
  begin
    alerts.alert("sequence start", note);
    wait until count = 3;
    alerts.alert("count reached 3 at " & to_string(now), warning);
    for i in 1 to 3 loop
      wait until rising_edge(clk);
      if count mod 2 = 1 then
        alerts.alert("odd count " & integer'image(count));
      end if;
    end loop;
    end_test("test_seq");
    report "not reached" severity failure;
    wait;
  end process;

  watchdog : process
  begin
    wait for 1 us;
    alerts.alert("watchdog", failure);
    end_test("watchdog");
    wait;
  end process;
end architecture;
