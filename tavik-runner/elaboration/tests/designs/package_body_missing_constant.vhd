-- A deferred constant of a package whose body was never analysed: the run names the package.
package limits is
  constant top : integer;
end package limits;

use work.limits.all;
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "top = " & integer'image(top);
    wait;
  end process;
end architecture sim;
