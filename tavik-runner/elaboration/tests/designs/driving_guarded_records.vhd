library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type pair is record
    low, high : std_logic;
  end record;
  type pairs is array (natural range <>) of pair;
  signal p : pair bus;
  signal ps : pairs(0 to 1) bus;
begin
  process
  begin
    p <= ('1', '0');
    ps <= (('1', '1'), ('0', '0'));
    wait for 1 ns;
    report "p'driving = " & boolean'image(p'driving) & ", ps'driving = " & boolean'image(ps'driving);
    p.high <= null after 1 ns;
    ps(1).low <= null after 1 ns;
    wait for 2 ns;
    report "p'driving = " & boolean'image(p'driving) & ", p.low'driving = " & boolean'image(p.low'driving) &
      ", ps'driving = " & boolean'image(ps'driving) & ", ps(0)'driving = " & boolean'image(ps(0)'driving) &
      ", ps(1)'driving = " & boolean'image(ps(1)'driving);
    report "p.high = " & std_logic'image(p.high) & ", ps(1).low = " & std_logic'image(ps(1).low);
    wait;
  end process;
end architecture;
