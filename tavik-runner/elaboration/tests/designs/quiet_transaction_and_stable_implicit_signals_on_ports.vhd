library ieee;
use ieee.std_logic_1164.all;
entity mon is
  generic (QUIET_T : time := 20 ns);
  port (d : in std_logic_vector(3 downto 0); idle : out boolean; activity : out natural);
end entity;
architecture beh of mon is
  signal n : natural := 0;
begin
  idle <= d'quiet(QUIET_T);
  process (d'transaction) begin n <= n + 1; end process;
  activity <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal idle : boolean;
  signal act : natural;
  signal stable_changes, idle_changes : natural := 0;
begin
  m : entity work.mon port map (d, idle, act);
  process (d'stable(5 ns)) begin stable_changes <= stable_changes + 1; end process;
  process (idle) begin idle_changes <= idle_changes + 1; end process;
  process
  begin
    wait for 30 ns;
    d <= "0001"; wait for 3 ns;
    d <= "0001"; wait for 3 ns;     -- a transaction without an event
    d <= "0011"; wait for 40 ns;
    d <= "0011"; wait for 10 ns;
    report "idle " & boolean'image(idle) & " activity " & integer'image(act) & " stable changes " & integer'image(stable_changes)
      & " idle changes " & integer'image(idle_changes) & " last_active " & time'image(d'last_active) & " last_event " & time'image(d'last_event);
    wait for 30 ns;
    report "idle " & boolean'image(idle) & " idle changes " & integer'image(idle_changes) & " at " & time'image(now);
    wait;
  end process;
end architecture;
