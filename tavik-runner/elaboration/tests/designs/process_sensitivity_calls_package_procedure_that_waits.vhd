package p is
  procedure delay;
end package;
package body p is
  procedure delay is begin wait for 1 ns; end;
end package body;
use work.p.all;
entity tb is end;
architecture a of tb is
  signal s : bit;
begin
  s <= not s after 5 ns when now < 20 ns;
  process(s) begin
    report "tick";
    delay;
  end process;
end;
