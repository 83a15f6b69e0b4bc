library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  alias su is std_ulogic;
  signal en : std_ulogic := '0';
  signal hits : natural := 0;
begin
  process
    variable s : std_ulogic;
    variable n : natural := 0;
  begin
    assert (?? su'('1')) and (?? su'('H')) and not (?? su'('0')) and not (?? su'('L')) and not (?? su'('X'));
    assert not (?? su'('Z')) and not (?? su'('U')) and not (?? su'('-')) and not (?? su'('W'));
    assert (?? bit'('1')) and not (?? bit'('0'));
    s := 'H';
    if s then
      n := n + 1;
    end if;
    if s and '1' then
      n := n + 1;
    end if;
    while s loop
      n := n + 1;
      s := '0';
    end loop;
    assert (not s) ?= '1';
    if not s then
      n := n + 1;
    end if;
    assert n = 4 report "n " & integer'image(n);
    en <= '1';
    wait until en;
    assert now = 0 ns and en = '1';
    en <= 'L' after 2 ns, 'H' after 4 ns;
    wait until en;
    assert now = 4 ns report "rising to H at " & time'image(now);
    report "conditions " & integer'image(n) & " at " & time'image(now) & " " & boolean'image(?? en);
    wait;
  end process;
end architecture sim;
