-- Two library-level instances of a generic package that instantiates another generic package with a
-- signal: each has a signal of its own, read, waited on and assigned through the nested instance.
package flag_gp is
  generic (INIT : integer);
  signal level : integer := INIT;
end package;

package channel_gp is
  generic (ID : integer);
  package status is new work.flag_gp generic map (INIT => ID * 2);
  signal requests : integer := ID;
end package;

package ch_a is new work.channel_gp generic map (ID => 1);
package ch_b is new work.channel_gp generic map (ID => 5);

entity observer is
end entity;

architecture a of observer is
begin
  process (work.ch_a.status.level, work.ch_b.status.level, work.ch_a.requests, work.ch_b.requests)
  begin
    report "a " & integer'image(work.ch_a.status.level) & "/" & integer'image(work.ch_a.requests)
      & " b " & integer'image(work.ch_b.status.level) & "/" & integer'image(work.ch_b.requests);
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  obs : entity work.observer;
  process
  begin
    wait for 1 ns;
    work.ch_b.status.level <= 77;
    wait for 1 ns;
    work.ch_a.requests <= -1;
    wait for 1 ns;
    work.ch_a.status.level <= work.ch_b.status.level + 1;
    wait for 1 ns;
    report "final " & integer'image(work.ch_a.status.level) & " " & integer'image(work.ch_b.status.level);
    wait;
  end process;
end architecture;
