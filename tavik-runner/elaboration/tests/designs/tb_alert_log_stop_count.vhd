-- An OSVVM-style alert log: alerts counted per source and level in a protected type with a
-- growing list of sources found by name, a stop count on errors that ends the test through
-- std.env.stop with the number of errors, and a summary table printed before it.
use std.textio.all;

package alert_pkg is
  type alert_level_t is (warning, error, failure);
  type alert_log_t is protected
    impure function get_id(name : string) return natural;
    procedure alert(id : natural; level : alert_level_t; msg : string);
    procedure set_stop_count(level : alert_level_t; count : positive);
    procedure print_summary;
    impure function total(level : alert_level_t) return natural;
  end protected alert_log_t;
end package alert_pkg;

package body alert_pkg is
  type alert_log_t is protected body
    type counts_t is array (alert_level_t) of natural;
    type source_t is record
      name   : line;
      counts : counts_t;
    end record;
    type source_array is array (natural range <>) of source_t;
    type source_array_ptr is access source_array;
    variable sources : source_array_ptr := new source_array'(0 => (name => new string'("default"),
                                                                   counts => (others => 0)));
    variable used    : positive := 1;
    variable stop_at : counts_t := (warning => natural'high, error => natural'high, failure => 1);

    impure function get_id(name : string) return natural is
      variable bigger : source_array_ptr;
    begin
      for i in 0 to used - 1 loop
        if sources(i).name.all = name then
          return i;
        end if;
      end loop;
      if used = sources'length then
        bigger := new source_array(0 to 2 * used - 1);
        bigger(0 to used - 1) := sources.all;
        deallocate(sources);
        sources := bigger;
      end if;
      sources(used) := (name => new string'(name), counts => (others => 0));
      used := used + 1;
      return used - 1;
    end function;

    impure function total(level : alert_level_t) return natural is
      variable n : natural := 0;
    begin
      for i in 0 to used - 1 loop
        n := n + sources(i).counts(level);
      end loop;
      return n;
    end function;

    procedure print_summary is
      variable l : line;
    begin
      write(l, string'("source"), left, 10);
      for lv in alert_level_t loop
        write(l, alert_level_t'image(lv), right, 9);
      end loop;
      writeline(output, l);
      for i in 0 to used - 1 loop
        write(l, sources(i).name.all, left, 10);
        for lv in alert_level_t loop
          write(l, sources(i).counts(lv), right, 9);
        end loop;
        writeline(output, l);
      end loop;
    end procedure;

    procedure alert(id : natural; level : alert_level_t; msg : string) is
      variable l : line;
    begin
      sources(id).counts(level) := sources(id).counts(level) + 1;
      write(l, string'("%% "));
      write(l, alert_level_t'image(level), left, 8);
      write(l, "in " & sources(id).name.all & ", " & msg & " at ");
      write(l, now, right, 0, ps);
      writeline(output, l);
      if total(level) >= stop_at(level) then
        print_summary;
        report "stop count of " & alert_level_t'image(level) & " reached" severity note;
        std.env.stop(total(error));
      end if;
    end procedure;

    procedure set_stop_count(level : alert_level_t; count : positive) is
    begin
      stop_at(level) := count;
    end procedure;
  end protected body alert_log_t;
end package body alert_pkg;

use work.alert_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable log : alert_log_t;
  signal tick : natural := 0;
begin
  tick <= tick + 1 after 10 ns;

  -- Each monitor looks at the tick a little later than the one before, so the log has one order.
  monitors : for m in 1 to 3 generate
    process
      variable id : natural;
    begin
      wait for m * 1 ps;
      id := log.get_id("mon" & integer'image(m));
      loop
        wait on tick;
        wait for m * 1 ps;
        if tick mod (m + 1) = 0 then
          log.alert(id, warning, "tick " & integer'image(tick) & " divisible by " & integer'image(m + 1));
        end if;
        if m = 3 and tick mod 3 = 0 then
          log.alert(id, error, "tick " & integer'image(tick) & " divisible by 3");
        end if;
      end loop;
    end process;
  end generate;

  control : process
  begin
    log.set_stop_count(error, 3);
    wait for 1 ms;
    report "not reached" severity failure;
    wait;
  end process;
end architecture sim;
