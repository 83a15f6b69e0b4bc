package counters is
  shared variable hits : integer := 0;
  function bump(x : integer) return integer;
  function peek return integer;
end counters;
package body counters is
  function bump(x : integer) return integer is
  begin
    hits := hits + 1;
    return x + hits;
  end function;
  function peek return integer is
  begin
    return hits;
  end function;
end counters;
use work.counters.all;
entity tb is end tb;
architecture beh of tb is
  constant c1 : integer := bump(100);
  constant c2 : integer := bump(100);
  signal s : integer := bump(0);
begin
  process
    variable v, acc : integer := 0;
  begin
    report "c1=" & integer'image(c1) & " c2=" & integer'image(c2) & " s=" & integer'image(s);
    v := bump(1) + bump(1);
    report "v=" & integer'image(v);
    for i in 1 to 5 loop
      acc := acc + bump(0);
      acc := acc + peek;
    end loop;
    report "acc=" & integer'image(acc) & " hits=" & integer'image(hits);
    for i in 1 to 3 loop
      report "peek " & integer'image(peek);
      hits := hits * 2;
    end loop;
    wait;
  end process;
end beh;
