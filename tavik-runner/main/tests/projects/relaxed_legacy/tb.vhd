library legacy;
use legacy.old_pkg.all;
entity tb is end;
architecture a of tb is
begin
  p1 : process begin hits := hits + 1; wait; end process;
  p2 : process begin wait for 1 ns; report "hits=" & integer'image(hits); wait; end process;
end;
