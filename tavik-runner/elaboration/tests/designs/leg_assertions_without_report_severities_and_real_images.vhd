library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal x : integer := 3;
begin
  process
    variable r : real;
  begin
    assert x = 4;
    assert x = 4 severity note;
    assert x = 4 severity warning;
    assert x = 3 report "not printed" severity failure;
    report "plain report";
    report "warning report" severity warning;
    report "error report" severity error;
    r := 2.5;
    report "integer(2.5)=" & integer'image(integer(r)) & " integer(-2.5)=" & integer'image(integer(-r))
      & " integer(3.5)=" & integer'image(integer(3.5)) & " integer(0.49)=" & integer'image(integer(0.49));
    report "real'image 1.5 = " & real'image(1.5) & " 0.1 = " & real'image(0.1) & " -1.0e10 = " & real'image(-1.0e10);
    report "sqrt(2)*1000 = " & integer'image(integer(sqrt(2.0) * 1000.0)) & " floor(-1.5) = "
      & integer'image(integer(floor(-1.5))) & " ceil(1.2) = " & integer'image(integer(ceil(1.2)));
    report "integer'high " & integer'image(integer'high) & " low " & integer'image(integer'low);
    report "time " & time'image(1.5 ns) & " " & time'image(now + 3 us);
    wait;
  end process;
end architecture;
