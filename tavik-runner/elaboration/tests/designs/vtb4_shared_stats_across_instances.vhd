-- A statistics package shared by every instance of a monitor entity: a shared variable of a
-- protected type in a package, updated from four monitor instances and read by a concurrent
-- assertion through an impure function; each monitor also keeps a process-local variable of the
-- same protected type; the end-of-test process waits on a done signal and ends with std.env.finish.
package stats_pkg is
  type stats_t is protected
    procedure add(x : integer);
    impure function count return natural;
    impure function mean return real;
    impure function max_value return integer;
  end protected;
  shared variable global_stats : stats_t;
  impure function too_many return boolean;
end package;

package body stats_pkg is
  type stats_t is protected body
    variable n : natural := 0;
    variable total : integer := 0;
    variable top : integer := integer'low;
    procedure add(x : integer) is
    begin
      n := n + 1;
      total := total + x;
      if x > top then
        top := x;
      end if;
    end procedure;
    impure function count return natural is
    begin
      return n;
    end function;
    impure function mean return real is
    begin
      if n = 0 then
        return 0.0;
      end if;
      return real(total) / real(n);
    end function;
    impure function max_value return integer is
    begin
      return top;
    end function;
  end protected body;

  impure function too_many return boolean is
  begin
    return global_stats.count > 30;
  end function;
end package body;

use work.stats_pkg.all;

entity monitor is
  generic (id : natural);
  port (sample : in integer);
end entity;

architecture rtl of monitor is
begin
  process (sample)
    variable local : stats_t;
  begin
    if sample'event then
      local.add(sample);
      global_stats.add(sample);
      if local.count = 5 then
        report "monitor " & integer'image(id) & ": 5 samples, mean " & real'image(local.mean) & ", max " &
          integer'image(local.max_value);
      end if;
    end if;
  end process;
end architecture;

use work.stats_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  type samples_t is array (0 to 3) of integer;
  signal samples : samples_t := (others => 0);
  signal done : boolean := false;
begin
  monitors : for i in 0 to 3 generate
    m : entity work.monitor generic map (id => i) port map (samples(i));
  end generate;

  assert not too_many report "more than 30 samples in total" severity warning;

  stim : process
  begin
    for step in 1 to 8 loop
      for i in 0 to 3 loop
        samples(i) <= step * (i + 1) - 3 * i;
      end loop;
      wait for 10 ns;
    end loop;
    done <= true;
    wait;
  end process;

  finish_run : process
  begin
    wait until done;
    report "global: " & integer'image(global_stats.count) & " samples, mean " & real'image(global_stats.mean) &
      ", max " & integer'image(global_stats.max_value) & ", too many " & boolean'image(too_many);
    std.env.finish;
  end process;
end architecture;
