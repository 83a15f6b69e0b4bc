-- An interface record of resolved elements driven from both sides through package procedures, with
-- pull-downs on the handshake lines, and the test case chosen by a string generic set by the run.
library ieee;
use ieee.std_logic_1164.all;

package sync_pkg is
  -- a shared open-drain style interface: both sides drive with 'Z' or '0'/'1'
  type link_t is record
    req : std_logic;
    ack : std_logic;
    data : std_logic_vector(7 downto 0);
    err : std_logic;
  end record;
  constant LINK_Z : link_t := (req => 'Z', ack => 'Z', data => (others => 'Z'), err => 'Z');

  procedure send(signal l : inout link_t; d : std_logic_vector(7 downto 0); timeout : time; variable ok : out boolean);
  procedure receive(signal l : inout link_t; variable d : out std_logic_vector(7 downto 0));
  procedure log(prefix : string; msg : string);
end package;

package body sync_pkg is
  procedure log(prefix : string; msg : string) is
  begin
    report prefix & ": " & msg & " (" & to_string(now, ns) & ")";
  end procedure;

  procedure send(signal l : inout link_t; d : std_logic_vector(7 downto 0); timeout : time; variable ok : out boolean) is
  begin
    l.data <= d;
    l.req <= '1';
    wait until l.ack = '1' for timeout;
    ok := l.ack = '1';
    if l.ack = '1' and l.err = '1' then
      log(send'path_name, "receiver flagged an error for " & to_hstring(d));
    end if;
    l.req <= '0';
    l.data <= (others => 'Z');
    if l.ack = '1' then
      wait until l.ack /= '1';
    end if;
  end procedure;

  procedure receive(signal l : inout link_t; variable d : out std_logic_vector(7 downto 0)) is
  begin
    wait until l.req = '1';
    d := l.data;
    if (xor l.data) = '1' then
      l.err <= '1';
    else
      l.err <= '0';
    end if;
    wait for 2 ns;
    l.ack <= '1';
    wait until l.req /= '1';
    l.ack <= '0';
    l.err <= 'Z';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sync_pkg.all;

entity tb is
  generic (test : string := "basic"; runs : positive := 4);
end entity;

architecture sim of tb is
  signal link : link_t := LINK_Z;
  signal received : natural := 0;
  signal last_data : std_logic_vector(7 downto 0) := (others => '0');
  signal drop : boolean := false;
begin
  -- pull-downs on the handshake lines
  link.req <= 'L';
  link.ack <= 'L';

  receiver : process
    variable d : std_logic_vector(7 downto 0);
  begin
    link.ack <= 'Z';
    link.err <= 'Z';
    link.data <= (others => 'Z');
    link.req <= 'Z';
    loop
      if drop then
        wait until not drop;
      end if;
      receive(link, d);
      last_data <= d;
      received <= received + 1;
    end loop;
  end process;

  sender : process
    variable ok : boolean;
    variable fails : natural := 0;
    variable d : std_logic_vector(7 downto 0);
  begin
    link.ack <= 'Z';
    link.err <= 'Z';
    wait for 1 ns;
    log(sender'instance_name, "test " & test & " with " & integer'image(runs) & " runs");
    if test = "basic" then
      for i in 1 to runs loop
        d := std_logic_vector(to_unsigned(i * 3, 8));
        send(link, d, 20 ns, ok);
        if not ok then
          fails := fails + 1;
        end if;
      end loop;
    elsif test = "timeout" then
      drop <= true;
      send(link, x"55", 15 ns, ok);
      log("sender", "send while dropped ok=" & boolean'image(ok));
      if not ok then
        fails := fails + 1;
      end if;
    elsif test = "parity" then
      send(link, x"01", 20 ns, ok);
      send(link, x"03", 20 ns, ok);
    else
      report "no test named " & test severity failure;
    end if;
    wait for 5 ns;
    log("sender", "received " & integer'image(received) & " last " & to_hstring(last_data)
      & " link " & to_string(link.req) & to_string(link.ack) & to_string(link.err) & " data " & to_string(link.data));
    std.env.stop(fails);
    wait;
  end process;
end architecture;
