-- An alert and log facility with hierarchical IDs in the style of the common verification libraries:
-- a protected type holding a table of parent IDs, names and per-level counts, alerts raised from
-- several components through their IDs, affirmations, enabling and disabling of log levels per ID,
-- a stop count, and an end-of-test summary that sets the exit status.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package alert_pkg is
  type alert_level_t is (warning, error, failure);
  type log_level_t is (debug, info, final);
  subtype alert_id_t is natural;
  constant root_id : alert_id_t := 0;
  type alert_counts_t is array (alert_level_t) of natural;

  type alert_log_t is protected
    impure function new_id(name : string; parent : alert_id_t := root_id) return alert_id_t;
    procedure alert(id : alert_id_t; msg : string; level : alert_level_t := error);
    procedure log(id : alert_id_t; msg : string; level : log_level_t := info);
    procedure set_log_enable(id : alert_id_t; level : log_level_t; enable : boolean);
    impure function counts(id : alert_id_t) return alert_counts_t;
    impure function total_errors return natural;
    impure function path(id : alert_id_t) return string;
    procedure set_stop_count(count : positive);
  end protected;

  shared variable alerts : alert_log_t;

  procedure affirm_if(id : alert_id_t; condition : boolean; msg : string);
  procedure report_alerts;
end package;

package body alert_pkg is
  type alert_log_t is protected body
    constant max_ids : positive := 16;
    type names_t is array (0 to max_ids - 1) of line;
    type parents_t is array (0 to max_ids - 1) of integer;
    type counts_array_t is array (0 to max_ids - 1) of alert_counts_t;
    type enables_t is array (0 to max_ids - 1, log_level_t) of boolean;
    variable names : names_t := (0 => new string'("tb"), others => null);
    variable parents : parents_t := (others => -1);
    variable table : counts_array_t := (others => (others => 0));
    variable enables : enables_t := (others => (debug => false, info => true, final => true));
    variable used : positive := 1;
    variable stop_count : positive := 1000;
    variable errors : natural := 0;

    impure function path(id : alert_id_t) return string is
    begin
      if parents(id) < 0 then
        return names(id).all;
      end if;
      return path(parents(id)) & "." & names(id).all;
    end function;

    impure function new_id(name : string; parent : alert_id_t := root_id) return alert_id_t is
      variable id : alert_id_t;
    begin
      for i in 1 to used - 1 loop
        if names(i).all = name and parents(i) = parent then
          return i;
        end if;
      end loop;
      id := used;
      names(id) := new string'(name);
      parents(id) := parent;
      enables(id, debug) := enables(parent, debug);
      used := used + 1;
      return id;
    end function;

    procedure alert(id : alert_id_t; msg : string; level : alert_level_t := error) is
      variable at : integer := id;
    begin
      while at >= 0 loop
        table(at)(level) := table(at)(level) + 1;
        at := parents(at);
      end loop;
      if level /= warning then
        errors := errors + 1;
      end if;
      report "ALERT " & alert_level_t'image(level) & " in " & path(id) & ": " & msg severity note;
      if errors >= stop_count then
        report "stop count reached";
        std.env.stop(errors);
      end if;
    end procedure;

    procedure log(id : alert_id_t; msg : string; level : log_level_t := info) is
    begin
      if enables(id, level) then
        report "LOG " & log_level_t'image(level) & " in " & path(id) & ": " & msg;
      end if;
    end procedure;

    procedure set_log_enable(id : alert_id_t; level : log_level_t; enable : boolean) is
    begin
      enables(id, level) := enable;
    end procedure;

    impure function counts(id : alert_id_t) return alert_counts_t is
    begin
      return table(id);
    end function;

    impure function total_errors return natural is
    begin
      return errors;
    end function;

    procedure set_stop_count(count : positive) is
    begin
      stop_count := count;
    end procedure;
  end protected body;

  procedure affirm_if(id : alert_id_t; condition : boolean; msg : string) is
  begin
    if condition then
      alerts.log(id, "passed: " & msg, debug);
    else
      alerts.alert(id, msg, error);
    end if;
  end procedure;

  procedure report_alerts is
    variable c : alert_counts_t;
  begin
    c := alerts.counts(root_id);
    report "summary: warnings " & integer'image(c(warning)) & " errors " & integer'image(c(error))
      & " failures " & integer'image(c(failure));
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.alert_pkg.all;

entity checker is
  generic (name : string; threshold : natural);
  port (value : in natural; parent : in alert_id_t);
end entity;

architecture behav of checker is
begin
  process
    variable id : alert_id_t;
  begin
    wait for 0 ns;
    id := alerts.new_id(name, parent);
    alerts.log(id, "created as " & alerts.path(id) & " by " & checker'instance_name);
    loop
      wait on value;
      affirm_if(id, value <= threshold, "value " & integer'image(value) & " above " & integer'image(threshold));
      if value = threshold then
        alerts.alert(id, "value at threshold", warning);
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.alert_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal bus_id : alert_id_t := root_id;
  signal a, b : natural := 0;
begin
  low : entity work.checker generic map (name => "low", threshold => 3) port map (a, bus_id);
  high : entity work.checker generic map (name => "high", threshold => 10) port map (b, bus_id);

  process
    variable id : alert_id_t;
  begin
    id := alerts.new_id("bus");
    bus_id <= id;
    alerts.set_log_enable(id, debug, true);
    wait for 1 ns;
    alerts.set_stop_count(4);
    for i in 1 to 5 loop
      a <= i;
      b <= i * 3;
      wait for 1 ns;
    end loop;
    report "bus counts: errors " & integer'image(alerts.counts(id)(error)) & " warnings "
      & integer'image(alerts.counts(id)(warning));
    report_alerts;
    std.env.stop(alerts.total_errors);
    wait;
  end process;
end architecture;
