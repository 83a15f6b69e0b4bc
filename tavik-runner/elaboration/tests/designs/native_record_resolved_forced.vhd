-- Record signals driven leaf by leaf from several processes: a resolved record with two drivers, elements
-- of an array of records driven by a process each, a forced field, and a record read through a signal
-- parameter of a procedure.
library ieee;
use ieee.std_logic_1164.all;

package pairs is
  type pair_t is record
    a : std_logic;
    b : integer;
  end record;
  type pair_array is array (natural range <>) of pair_t;
  function sum_pairs(v : pair_array) return pair_t;
  subtype summed_pair is sum_pairs pair_t;
  type pair_vec is array (0 to 1) of pair_t;
end package;

package body pairs is
  function sum_pairs(v : pair_array) return pair_t is
    variable r : pair_t := ('Z', 0);
  begin
    for i in v'range loop
      r.b := r.b + v(i).b;
      if r.a = 'Z' then r.a := v(i).a; elsif r.a /= v(i).a then r.a := 'X'; end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.pairs.all;

entity tb is
end entity;

architecture test of tb is
  signal r : summed_pair := ('0', 0);
  signal pv : pair_vec := (others => ('0', 0));
  signal f : pair_t := ('0', 0);

  procedure show(signal p : in pair_t; name : string) is
    variable v : pair_t;
  begin
    v := p;
    report name & " " & std_logic'image(v.a) & " " & integer'image(v.b);
  end procedure;
begin
  one : process
  begin
    r <= ('1', 10);
    pv(0) <= ('1', 1);
    wait for 1 ns;
    r <= ('0', 20);
    pv(0) <= ('0', 2);
    wait for 1 ns;
    r <= ('1', 5);
    wait;
  end process;

  two : process
  begin
    r <= ('1', 3);
    pv(1) <= ('1', 7);
    wait for 1 ns;
    pv(1) <= ('1', 8);
    wait for 1 ns;
    wait;
  end process;

  drive_f : process
  begin
    for i in 1 to 4 loop
      f <= ('1', i);
      wait for 1 ns;
    end loop;
    wait;
  end process;

  force_f : process
  begin
    wait for 1500 ps;
    f.b <= force 77;
    wait for 1 ns;
    f.b <= release;
    wait;
  end process;

  watch : process
  begin
    for i in 0 to 4 loop
      wait for 250 ps;
      show(r, "r");
      show(pv(0), "pv0");
      show(pv(1), "pv1");
      show(f, "f");
      wait for 750 ps;
    end loop;
    wait;
  end process;
end architecture;
