package p is
  procedure delay;
  procedure outer;
end package;
package body p is
  procedure delay is begin wait for 1 ns; end;
  procedure outer is begin delay; end;
end package body;
use work.p.all;
entity tb is end;
architecture a of tb is
  signal s : bit;
  procedure local is begin outer; end;
begin
  s <= not s after 5 ns when now < 20 ns;
  process(s) begin
    report "tick";
    local;
  end process;
end;
