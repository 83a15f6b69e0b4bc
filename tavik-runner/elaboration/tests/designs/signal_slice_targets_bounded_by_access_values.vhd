-- Signal targets sliced by the bounds of objects that access values designate: a line's length, the
-- length through `.all`, a record element and the constrained subtype an access type designates.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  signal s : string(1 to 12) := (others => '.');
  type rec_t is record
    name : string(1 to 4);
  end record;
  type rec_ptr is access rec_t;
  type word_ptr is access std_logic_vector(7 downto 0);
  signal r : rec_t := (name => (others => '-'));
begin
  process
    variable l : line;
    variable p : rec_ptr := new rec_t'(name => "abcd");
    variable w : word_ptr := new std_logic_vector'(x"5A");
  begin
    write(l, string'("xyz"));
    s(1 to l'length) <= l.all;
    wait for 1 ns;
    report s;
    s(2 to l.all'length + 1) <= "pqr";
    s(l'length + 2) <= '!';
    wait for 1 ns;
    report s;
    s(1 to p.name'length) <= p.name;
    r.name(1 to l'length) <= l.all;
    wait for 1 ns;
    report s & " " & r.name;
    s(5 to w'length + 4) <= to_string(w.all);
    s(w.all'high + 5) <= '#';
    wait for 1 ns;
    report s;
    deallocate(l);
    write(l, string'("a longer line"));
    s(1 to l'length - 1) <= l.all(2 to l'length);
    wait for 1 ns;
    report s;
    wait;
  end process;
end;
