library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package hs_pkg is
  procedure wait_for_ack(signal ack : in std_logic; timeout : time; variable ok : out boolean);
  procedure pulse(signal s : out std_logic; width : time);
  procedure send_word(signal data : out std_logic_vector; signal req : out std_logic; signal ack : in std_logic;
                      value : natural; variable latency : out time);
end package;

package body hs_pkg is
  procedure wait_for_ack(signal ack : in std_logic; timeout : time; variable ok : out boolean) is
  begin
    if ack /= '1' then
      wait until ack = '1' for timeout;
    end if;
    ok := ack = '1';
  end procedure;

  procedure pulse(signal s : out std_logic; width : time) is
  begin
    s <= '1';
    wait for width;
    s <= '0';
  end procedure;

  procedure send_word(signal data : out std_logic_vector; signal req : out std_logic; signal ack : in std_logic;
                      value : natural; variable latency : out time) is
    variable t0 : time;
    variable ok : boolean;
  begin
    data <= std_logic_vector(to_unsigned(value, data'length));
    req <= '1';
    t0 := now;
    wait_for_ack(ack, 50 ns, ok);
    if not ok then
      report "timeout sending " & integer'image(value) severity warning;
      latency := -1 ns;
    else
      latency := now - t0;
    end if;
    req <= '0';
    wait until ack = '0' for 50 ns;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity receiver is
  port (req : in std_logic; data : in std_logic_vector(7 downto 0); ack : out std_logic := '0');
end entity;

architecture beh of receiver is
begin
  process
    variable n : natural := 0;
  begin
    wait until req = '1';
    n := n + 1;
    if n /= 3 then
      wait for n * 7 ns;
      report "got " & to_hstring(data) & " last_event " & time'image(data'last_event) & " req active "
        & boolean'image(req'active);
      ack <= '1';
      wait until req = '0';
      wait for 2 ns;
      ack <= '0';
    else
      report "dropping request " & integer'image(n);
      wait until req = '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.hs_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal req, ack, strobe : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal strobes : natural := 0;
begin
  rx : entity work.receiver port map (req, data, ack);
  strobes <= strobes + 1 when rising_edge(strobe);

  process
    variable lat : time;
  begin
    for i in 1 to 5 loop
      send_word(data, req, ack, i * 40, lat);
      report "word " & integer'image(i) & " latency " & time'image(lat) & " at " & time'image(now);
      pulse(strobe, 3 ns);
      wait for 1 ns;
    end loop;
    report "strobes " & integer'image(strobes) & " ack last_value " & std_logic'image(ack'last_value);
    wait;
  end process;
end architecture;
