-- A function of a package whose body was never analysed: the run names the package.
package util is
  function twice(x : integer) return integer;
end package util;

use work.util.all;
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "twice(4) = " & integer'image(twice(4));
    wait;
  end process;
end architecture sim;
