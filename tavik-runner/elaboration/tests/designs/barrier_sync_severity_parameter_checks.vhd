-- Several test processes meet at barriers made of one resolved std_logic signal (each process pulls it
-- low while it works and releases it to 'Z' at the barrier, a weak 'H' keeps it high once all have
-- arrived), and check procedures take the severity of a failure as a parameter, kept in variables of
-- type severity_level and raised once too many warnings were counted.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sync_pkg is
  procedure barrier(signal b : inout std_logic; name : string);
  procedure affirm(cond : boolean; msg : string; lvl : severity_level := error);
  type tally_t is protected
    procedure count(lvl : severity_level);
    impure function of_level(lvl : severity_level) return natural;
  end protected;
  shared variable tally : tally_t;
end package;

package body sync_pkg is
  type tally_t is protected body
    type counts_t is array (severity_level) of natural;
    variable counts : counts_t := (others => 0);
    procedure count(lvl : severity_level) is
    begin
      counts(lvl) := counts(lvl) + 1;
    end procedure;
    impure function of_level(lvl : severity_level) return natural is
    begin
      return counts(lvl);
    end function;
  end protected body;

  procedure barrier(signal b : inout std_logic; name : string) is
  begin
    b <= 'Z';
    wait until to_x01(b) = '1';
    wait for 0 ns;
    b <= '0';
  end procedure;

  procedure affirm(cond : boolean; msg : string; lvl : severity_level := error) is
  begin
    if not cond then
      tally.count(lvl);
      report msg severity lvl;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sync_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal sync : std_logic := '0';
  signal shared_count : unsigned(7 downto 0) := x"00";
  signal phase : natural := 0;
  type time_array is array (1 to 3) of time;
  constant WORK_TIME : time_array := (7 ns, 19 ns, 12 ns);
begin
  sync <= 'H';

  workers : for w in 1 to 3 generate
    process
      variable lvl : severity_level := warning;
    begin
      sync <= '0';
      for p in 1 to 3 loop
        wait for WORK_TIME(w) * p;
        affirm(phase = p - 1, "worker " & integer'image(w) & " sees phase " & integer'image(phase), note);
        barrier(sync, "phase " & integer'image(p));
        affirm(now = WORK_TIME(2) * (p * (p + 1) / 2) or w /= 2,
               "worker 2 should arrive last: " & time'image(now));
        affirm(w /= 1 or p = 1, "worker " & integer'image(w) & " past phase " & integer'image(p) & " at "
          & time'image(now), lvl);
        if tally.of_level(warning) >= 1 then
          lvl := error;
        end if;
      end loop;
      sync <= 'Z';
      wait;
    end process;
  end generate;

  phase_counter : process
  begin
    for p in 1 to 3 loop
      wait until to_x01(sync) = '1';
      phase <= p;
      report "barrier " & integer'image(p) & " at " & time'image(now) & " sync " & std_logic'image(sync);
      if p < 3 then
        wait until sync = '0';
      end if;
    end loop;
    wait for 1 ns;
    report "notes " & integer'image(tally.of_level(note)) & ", warnings " & integer'image(tally.of_level(warning))
      & ", errors " & integer'image(tally.of_level(error));
    wait;
  end process;
end architecture;
