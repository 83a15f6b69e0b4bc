library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal s, t : std_logic := '0';
  signal b : bit := '0';
begin
  t <= '1' after 3 ns, 'H' after 5 ns, 'L' after 7 ns;
  process
    variable sev : severity_level := note;
    variable n : natural := 0;
  begin
    for lvl in severity_level'low to error loop
      report "level " & severity_level'image(lvl) severity lvl;
    end loop;
    s <= '1';
    wait for 0 ns;
    if s then
      report "s is true";
    end if;
    if s and not t then
      report "s and not t";
    end if;
    assert not s report "assert on std_logic" severity sev;
    wait until t;
    report "t rose at " & time'image(now) & " " & std_logic'image(t);
    wait until not t;
    report "t fell at " & time'image(now) & " " & std_logic'image(t);
    while not (?? b) loop
      n := n + 1;
      exit when n = 3;
    end loop;
    report "n " & integer'image(n) & " " & boolean'image(?? s) & " " & boolean'image(?? t);
    wait;
  end process;
end architecture;
