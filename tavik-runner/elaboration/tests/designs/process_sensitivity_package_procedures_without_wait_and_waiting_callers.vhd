-- A process with a sensitivity list may call package procedures that do not wait, even when their body
-- declares a procedure that waits; processes without one, and concurrent calls, may call those that wait.
package timing is
  procedure delay(t : time);
  procedure pulse(signal s : out bit; t : time);
  procedure bump(x : inout integer);
end package;
package body timing is
  procedure delay(t : time) is begin wait for t; end;
  procedure pulse(signal s : out bit; t : time) is
  begin
    s <= '1';
    delay(t);
    s <= '0';
  end;
  procedure bump(x : inout integer) is
    procedure never_called is begin wait for 1 ns; end;
  begin
    x := x + 1;
  end;
end package body;
use work.timing.all;
entity tb is end;
architecture a of tb is
  signal s, p : bit;
  signal n : integer := 0;
begin
  s <= not s after 5 ns when now < 20 ns;
  counter: process(s)
    variable v : integer := 0;
  begin
    bump(v);
    n <= v;
  end process;
  driver: process
  begin
    delay(2 ns);
    pulse(p, 3 ns);
    wait;
  end process;
  watch: process(p, n)
  begin
    report "p=" & bit'image(p) & " n=" & integer'image(n);
  end process;
end;
