library ieee;
use ieee.std_logic_1164.all;

package sync_pkg is
  type phase_t is (init, configure, traffic, drain, done);
  signal phase : phase_t := init;
  signal phase_ack : natural := 0;
  signal barrier : std_logic := 'Z';
  procedure wait_phase(p : phase_t; timeout : time; ok : out boolean);
  procedure arrive(signal b : inout std_logic);
  impure function phase_name return string;
end package;

package body sync_pkg is
  procedure wait_phase(p : phase_t; timeout : time; ok : out boolean) is
  begin
    if phase /= p then
      wait until phase = p for timeout;
    end if;
    ok := phase = p;
  end procedure;
  -- each participant pulls the barrier low while busy and releases it on arrival
  procedure arrive(signal b : inout std_logic) is
  begin
    b <= 'Z';
    wait until b = 'H' or b = 'Z';
  end procedure;
  impure function phase_name return string is
  begin
    return phase_t'image(phase);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.sync_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  barrier <= 'H';

  controller : process
  begin
    for p in configure to done loop
      wait for 10 ns;
      phase <= p;
      wait for 0 ns;
      report "controller entered " & phase_name;
    end loop;
    wait;
  end process;

  workers : for w in 1 to 3 generate
    process
      variable ok : boolean;
    begin
      barrier <= '0';
      wait_phase(configure, 100 ns, ok);
      report "worker " & integer'image(w) & " configuring at " & time'image(now);
      wait for w * 3 ns;
      arrive(barrier);
      report "worker " & integer'image(w) & " past barrier at " & time'image(now);
      wait_phase(traffic, 1 ns, ok);
      report "worker " & integer'image(w) & " traffic " & boolean'image(ok) & " in " & phase_name;
      wait_phase(done, 100 ns, ok);
      report "worker " & integer'image(w) & " done " & boolean'image(ok) & " at " & time'image(now);
      wait;
    end process;
  end generate;
end architecture;
