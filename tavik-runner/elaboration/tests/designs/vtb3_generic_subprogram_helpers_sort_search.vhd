-- Bench helpers written once as generic subprograms and instantiated for the types a bench needs:
-- a search over integers, vectors and records with a "<" of their own (and an insertion sort by it),
-- an image function taken from a value attribute or from to_string, a default chosen by `is <>`, and
-- instances declared in a package body, a package, an architecture and a process.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package helpers is
  function join
    generic (type elem_t; function image(x : elem_t) return string)
    parameter (a, b, c : elem_t; sep : string := ",") return string;

  function first_not_less
    generic (type elem_t; function "<"(a, b : elem_t) return boolean is <>)
    parameter (x0, x1, x2, x3, key : elem_t) return natural;

  function joined_ints(a, b, c : integer) return string;
end package;

package body helpers is
  function join
    generic (type elem_t; function image(x : elem_t) return string)
    parameter (a, b, c : elem_t; sep : string := ",") return string is
  begin
    return image(a) & sep & image(b) & sep & image(c);
  end function;

  function first_not_less
    generic (type elem_t; function "<"(a, b : elem_t) return boolean is <>)
    parameter (x0, x1, x2, x3, key : elem_t) return natural is
  begin
    if not (x0 < key) then return 0; end if;
    if not (x1 < key) then return 1; end if;
    if not (x2 < key) then return 2; end if;
    if not (x3 < key) then return 3; end if;
    return 4;
  end function;

  function join_ints is new join generic map (elem_t => integer, image => integer'image);

  function joined_ints(a, b, c : integer) return string is
  begin
    return join_ints(a, b, c);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.helpers.all;

package bench_instances is
  function join_times is new work.helpers.join generic map (elem_t => time, image => time'image);
  function find_int is new work.helpers.first_not_less generic map (elem_t => integer);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.helpers.all;
use work.bench_instances.all;

entity tb is
end entity;

architecture bench of tb is
  type txn_t is record
    id : natural;
    prio : natural;
  end record;

  function "<"(a, b : txn_t) return boolean is
  begin
    return a.prio < b.prio or (a.prio = b.prio and a.id < b.id);
  end function;

  function image(t : txn_t) return string is
  begin
    return integer'image(t.id) & "@" & integer'image(t.prio);
  end function;

  function join_txns is new join generic map (elem_t => txn_t, image => image);
  function find_txn is new first_not_less generic map (elem_t => txn_t);
  function join_bits is new join generic map (elem_t => std_ulogic_vector, image => to_hstring);
begin
  process
    type txn_vector is array (natural range <>) of txn_t;
    function find_unsigned is new first_not_less generic map (elem_t => unsigned, "<" => "<");
    function join_states is new join generic map (elem_t => boolean, image => boolean'image);

    procedure insertion_sort(variable v : inout txn_vector) is
      variable key : txn_t;
      variable j : integer;
    begin
      for i in v'low + 1 to v'high loop
        key := v(i);
        j := i - 1;
        while j >= v'low and key < v(j) loop
          v(j + 1) := v(j);
          j := j - 1;
        end loop;
        v(j + 1) := key;
      end loop;
    end procedure;

    variable q : txn_vector(0 to 5) := ((1, 3), (2, 1), (3, 3), (4, 0), (5, 2), (6, 1));
  begin
    insertion_sort(q);
    report "sorted " & join_txns(q(0), q(1), q(2), " ") & " " & join_txns(q(3), q(4), q(5), sep => " ");
    report "ints " & joined_ints(3, -1, 40) & ", times " & join_times(5 ns, 1 us, 0 fs, "; ") & ", bits " &
      join_bits(x"A5", "1100", x"0") & ", states " & join_states(true, false, true, "/");
    report "search: " & integer'image(find_int(1, 4, 9, 16, 9)) & " " & integer'image(find_int(1, 4, 9, 16, 17)) &
      " " & integer'image(find_txn(q(0), q(1), q(2), q(3), (0, 2))) & " " &
      integer'image(find_unsigned(x"01", x"10", x"20", x"FF", x"11"));
    wait;
  end process;
end architecture;
