-- A bench logger of its own: a protected type counting messages per level, a verbosity threshold that
-- hides lower levels, aligned columns built with justify, and a summary that ends the run through
-- std.env.finish with a status taken from the counts.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package bench_log is
  type level_t is (trace, debug, info, warn, error, fatal);
  type counts_t is array (level_t) of natural;

  type logger_t is protected
    procedure set_verbosity(level : level_t);
    procedure set_name(name : string);
    procedure log(level : level_t; msg : string);
    impure function count(level : level_t) return natural;
    impure function shown return natural;
    procedure summary;
  end protected;

  procedure log_info(variable l : inout logger_t; msg : string);
end package;

package body bench_log is
  type logger_t is protected body
    variable threshold : level_t := info;
    variable counts : counts_t := (others => 0);
    variable printed : natural := 0;
    variable prefix : line;

    procedure set_verbosity(level : level_t) is
    begin
      threshold := level;
    end procedure;

    procedure set_name(name : string) is
    begin
      deallocate(prefix);
      prefix := new string'(name);
    end procedure;

    procedure log(level : level_t; msg : string) is
      variable l : line;
    begin
      counts(level) := counts(level) + 1;
      if level < threshold then
        return;
      end if;
      printed := printed + 1;
      write(l, justify(to_string(now, ns), right, 10));
      write(l, string'(" | "));
      write(l, justify(level_t'image(level), left, 6));
      write(l, string'("| "));
      if prefix /= null then
        write(l, prefix.all & ": ");
      end if;
      write(l, msg);
      writeline(output, l);
    end procedure;

    impure function count(level : level_t) return natural is
    begin
      return counts(level);
    end function;

    impure function shown return natural is
    begin
      return printed;
    end function;

    procedure summary is
      variable l : line;
    begin
      for lv in level_t loop
        write(l, justify(level_t'image(lv), right, 8) & " : ");
        write(l, counts(lv), right, 4);
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;

  procedure log_info(variable l : inout logger_t; msg : string) is
  begin
    l.log(info, msg);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bench_log.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable logger : logger_t;
  signal clk : std_ulogic := '0';
  signal count : unsigned(3 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;

  checker : process
    variable expected : natural := 0;
    variable status : natural;
  begin
    logger.set_name("counter");
    log_info(logger, "start, verbosity info");
    for i in 1 to 20 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      expected := (expected + 1) mod 16;
      logger.log(trace, "edge " & integer'image(i));
      logger.log(debug, "count=" & to_string(count));
      if to_integer(count) /= expected then
        logger.log(error, "count " & to_hstring(count) & " expected " & integer'image(expected));
      end if;
      if i = 8 then
        logger.set_verbosity(debug);
        log_info(logger, "verbosity raised to debug");
      elsif i = 11 then
        logger.set_verbosity(warn);
        logger.log(info, "hidden");
      end if;
      if count = "1111" then
        logger.log(warn, "about to wrap, value " & to_string(to_integer(count)));
      end if;
    end loop;
    running <= false;
    logger.set_name("bench");
    logger.log(error, "one deliberate error to show the status");
    logger.summary;
    assert logger.count(trace) = 20 and logger.count(debug) = 20
      report "trace/debug counted even when hidden" severity failure;
    report "shown " & integer'image(logger.shown) & " of " &
      integer'image(logger.count(trace) + logger.count(debug) + logger.count(info) + logger.count(warn) +
                    logger.count(error));
    if logger.count(error) + logger.count(fatal) > 0 then
      status := 3;
    else
      status := 0;
    end if;
    std.env.finish(status);
    report "not reached" severity failure;
  end process;
end architecture;
