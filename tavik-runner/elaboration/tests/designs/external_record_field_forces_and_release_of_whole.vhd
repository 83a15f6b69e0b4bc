-- Forces on fields of a record signal through an alias of an external name, and one release of the whole
-- record: the instance's concurrent assignments read the forced fields, and its pending transaction of
-- the forced field matures after the release.
package p is
  type rec is record a : integer; b : bit; end record;
end;
use work.p.all;
entity dut is port (o : out integer); end;
architecture r of dut is
  signal st : rec := (1, '0');
begin
  st.a <= st.a + 1 after 2 ns when st.a < 5;
  o <= st.a when st.b = '0' else -st.a;
end;
use work.p.all;
entity tb is end;
architecture a of tb is
  signal o : integer;
  alias est is <<signal .tb.u.st : rec>>;
begin
  u: entity work.dut port map (o);
  process begin
    wait for 3 ns;
    est.b <= force '1';
    wait for 0 ns; wait for 0 ns;
    report "b forced: o=" & integer'image(o) & " a=" & integer'image(est.a);
    wait for 4 ns;
    est.a <= force 100;
    wait for 0 ns; wait for 0 ns;
    report "a forced: o=" & integer'image(o);
    est <= release;
    wait for 0 ns; wait for 0 ns;
    report "released: o=" & integer'image(o) & " st.b=" & bit'image(est.b);
    wait;
  end process;
  m: process (o) begin report time'image(now) & " o=" & integer'image(o); end process;
end;
