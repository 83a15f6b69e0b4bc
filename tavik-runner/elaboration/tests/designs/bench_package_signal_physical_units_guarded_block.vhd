library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package globals is
  signal global_tick : natural := 0;
  type distance is range 0 to 1e9
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m = 100 cm;
    end units;
  constant BASE_LEN : distance := 25 mm;
  procedure log_to(file f : text; msg : string);
end package;

package body globals is
  procedure log_to(file f : text; msg : string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(f, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.globals.all;

entity ticker is
  generic (PERIOD : time := 10 ns; COUNT : natural := 3; LAST : natural := COUNT * 2);
  port (done : buffer boolean := false; spare : out std_logic; unused_in : in std_logic := 'H');
begin
  assert PERIOD > 0 ns report "bad period" severity failure;
  passive_mon : process (done)
  begin
    if done then
      report "ticker done (entity statement)";
    end if;
  end process;
end entity;

architecture beh of ticker is
begin
  process
  begin
    for i in 1 to LAST loop
      wait for PERIOD;
      global_tick <= i;
    end loop;
    done <= true;
    report "unused_in=" & std_logic'image(unused_in) & " done'=" & boolean'image(done);
    wait;
  end process;
  spare <= '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.globals.all;

entity tb is
end entity;

architecture sim of tb is
  signal done : boolean;
  signal guard_en : boolean := false;
  signal gs : std_logic_vector(3 downto 0) register := "0000";
  signal src : std_logic_vector(3 downto 0) := "0101";
  function fact(n : natural) return natural is
  begin
    if n <= 1 then
      return 1;
    end if;
    return n * fact(n - 1);
  end function;
begin
  t : entity work.ticker generic map (PERIOD => 3 ns, COUNT => 2) port map (done => done, spare => open);

  b : block (guard_en)
  begin
    gs <= guarded src;
  end block;

  process (global_tick)
  begin
    report "tick " & integer'image(global_tick);
  end process;

  postponed process (done)
  begin
    report "postponed sees done=" & boolean'image(done);
  end process;

  process
    variable d : distance := BASE_LEN * 3;
  begin
    log_to(output, "len " & distance'image(d) & " in mm " & integer'image(d / 1 mm) & " " & distance'image(1 m + 5 cm));
    log_to(output, "fact(10) " & integer'image(fact(10)));
    guard_en <= true;
    wait for 1 ns;
    report "gs " & to_string(gs);
    src <= "1111";
    wait for 1 ns;
    report "gs " & to_string(gs);
    guard_en <= false;
    wait for 1 ns;
    src <= "0000";
    wait for 1 ns;
    report "gs held " & to_string(gs);
    wait until done;
    wait for 1 ns;
    report "tb sees done at " & time'image(now);
    wait;
  end process;
end architecture;
