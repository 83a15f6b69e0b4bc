library ieee;
use ieee.std_logic_1164.all;

package sync_pkg is
  procedure barrier(signal b : inout std_logic; who : string);
  procedure notify(signal ev : inout boolean);
  procedure wait_notify(signal ev : in boolean; timeout : time; variable ok : out boolean);
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal stop : in boolean);
end package;

package body sync_pkg is
  procedure barrier(signal b : inout std_logic; who : string) is
  begin
    b <= 'H';
    wait for 0 ns;
    if to_x01(b) /= '1' then
      wait until to_x01(b) = '1';
    end if;
    b <= '0';
    wait for 0 ns;
    wait for who'length * 1 ps;
    report who & " passed barrier at " & time'image(now) & " sees " & std_logic'image(b);
  end procedure;

  procedure notify(signal ev : inout boolean) is
  begin
    ev <= not ev;
  end procedure;

  procedure wait_notify(signal ev : in boolean; timeout : time; variable ok : out boolean) is
  begin
    wait on ev for timeout;
    ok := ev'event;
  end procedure;

  procedure clock_gen(signal clk : out std_logic; constant period : time; signal stop : in boolean) is
  begin
    clk <= '0';
    while not stop loop
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
    report "clock stopped at " & time'image(now);
    wait;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.sync_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal sync : std_logic := '0';
  signal ev : boolean := false;
  signal stop : boolean := false;
  signal ev_i : boolean := false;
  signal clk : std_logic;
  signal cnt : integer := 0;
  signal req : std_logic := '0';
begin
  clock_gen(clk, 10 ns, stop);

  counter : process (clk)
  begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
    end if;
  end process;

  g : for i in 1 to 3 generate
    process
      variable ok : boolean;
    begin
      sync <= '0';
      wait for i * 7 ns;
      barrier(sync, "worker" & integer'image(i) & (1 to i => '+'));
      if i /= 2 then
        wait_notify(ev, 50 ns, ok);
        wait for i * 1 ps;
        report "worker" & integer'image(i) & " notified=" & boolean'image(ok) & " at " & time'image(now);
      end if;
      wait;
    end process;
    two : if i = 2 generate
      ev_i <= true after 24 ns;
    end generate;
  end generate;
  notify_p : process
  begin
    wait on ev_i;
    notify(ev);
  end process;

  main : process
  begin
    sync <= 'H';
    req <= '1' after 12 ns, '0' after 15 ns, '1' after 40 ns;
    wait for 31 ns;
    report "req'stable(10 ns) " & boolean'image(req'stable(10 ns)) & " req'stable(20 ns) " & boolean'image(req'stable(20 ns)) & " last_event " & time'image(req'last_event) & " last_value " & std_logic'image(req'last_value);
    report "req'delayed(20 ns) " & std_logic'image(req'delayed(20 ns)) & " quiet " & boolean'image(req'quiet(5 ns));
    wait until cnt'delayed(1 ns) = 5;
    report "delayed cnt hit 5 at " & time'image(now) & " cnt " & integer'image(cnt);
    wait on cnt'transaction;
    report "cnt transaction at " & time'image(now) & " active " & boolean'image(cnt'active);
    stop <= true;
    wait for 30 ns;
    report "final cnt " & integer'image(cnt) & " clk " & std_logic'image(clk);
    wait;
  end process;
end architecture;
