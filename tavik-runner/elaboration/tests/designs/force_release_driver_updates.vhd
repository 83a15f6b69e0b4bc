library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a : std_logic := '0';
  signal b : std_logic;
  signal n : integer := 0;
begin
  b <= a;
  a <= '1' after 5 ns, '0' after 15 ns, '1' after 25 ns;

  stim : process
  begin
    wait for 10 ns;
    a <= force 'X';
    report "force issued a=" & std_logic'image(a);
    wait for 0 ns;
    report "one delta later a=" & std_logic'image(a) & " b=" & std_logic'image(b);
    wait for 10 ns;
    report "20 ns a=" & std_logic'image(a);
    a <= release;
    wait for 0 ns;
    report "after release a=" & std_logic'image(a) & " b=" & std_logic'image(b);
    wait for 2 ns;
    b <= force '1';
    n <= force 5;
    wait for 0 ns;
    report "b forced out b=" & std_logic'image(b);
    wait for 3 ns;
    report "25 ns b=" & std_logic'image(b) & " a=" & std_logic'image(a) & " n=" & integer'image(n);
    n <= 3;
    wait for 1 ns;
    report "n still " & integer'image(n);
    n <= release;
    b <= release;
    wait for 0 ns;
    report "released n=" & integer'image(n) & " b=" & std_logic'image(b);
    wait;
  end process;

  mon_a : process (a)
  begin
    report "a " & std_logic'image(a);
  end process;
  mon_b : process (b)
  begin
    report "b " & std_logic'image(b);
  end process;
end architecture sim;
