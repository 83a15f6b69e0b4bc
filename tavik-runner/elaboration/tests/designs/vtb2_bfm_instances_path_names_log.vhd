-- Several instances of a handshake BFM entity log their own names with
-- 'instance_name and 'path_name while they serve requests; a checker
-- in the bench counts the replies per instance and a protected counter
-- shared through a package collects the totals.
library ieee;
use ieee.std_logic_1164.all;

package stats_pkg is
  type counter_t is protected
    procedure bump(which : natural);
    impure function get(which : natural) return natural;
  end protected;
  shared variable replies : counter_t;
end package;

package body stats_pkg is
  type counter_t is protected body
    type counts_t is array (0 to 7) of natural;
    variable counts : counts_t := (others => 0);
    procedure bump(which : natural) is
    begin
      counts(which) := counts(which) + 1;
    end procedure;
    impure function get(which : natural) return natural is
    begin
      return counts(which);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.stats_pkg.all;

entity responder is
  generic (id : natural; latency : time);
  port (req : in std_logic; ack : out std_logic);
end entity;

architecture bfm of responder is
  signal busy : boolean := false;
begin
  process
  begin
    ack <= '0';
    loop
      wait until req = '1';
      busy <= true;
      wait for latency;
      ack <= '1';
      replies.bump(id);
      if replies.get(id) = 1 then
        report "first reply from " & responder'instance_name & " busy flag " & busy'path_name;
      end if;
      wait until req = '0';
      ack <= '0';
      busy <= false;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.stats_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant n : positive := 3;
  signal req, ack : std_logic_vector(0 to n - 1) := (others => '0');
begin
  lanes : for i in 0 to n - 1 generate
    fast : if i mod 2 = 0 generate
      r : entity work.responder generic map (id => i, latency => 2 ns) port map (req(i), ack(i));
    else generate
      r : entity work.responder generic map (id => i, latency => 7 ns) port map (req(i), ack(i));
    end generate;
  end generate;

  driver : process
    variable t0 : time;
    variable late : natural := 0;

    procedure handshake(signal rq : out std_logic; signal ak : in std_logic; limit : time) is
    begin
      t0 := now;
      rq <= '1';
      wait until ak = '1' for limit;
      if ak /= '1' then
        late := late + 1;
        report "no ack within " & time'image(limit) & " on " & ak'path_name severity warning;
        wait until ak = '1';
      end if;
      rq <= '0';
      wait until ak = '0';
    end procedure;
  begin
    for round in 1 to 3 loop
      handshake(req(0), ack(0), 5 ns);
      handshake(req(1), ack(1), 5 ns);
      handshake(req(2), ack(2), 5 ns);
    end loop;
    report "late replies " & integer'image(late) & "; totals " & integer'image(replies.get(0)) & " " &
      integer'image(replies.get(1)) & " " & integer'image(replies.get(2)) & " at " & time'image(now);
    report "driver is " & driver'path_name & " in " & tb'instance_name;
    wait;
  end process;
end architecture;
