-- A generic checker package instantiated per item type: a bounded FIFO model in a protected type with
-- formal subprograms for comparison and image, used for an integer stream and a record stream.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package fifo_model_generic_pkg is
  generic (
    type item_t;
    DEPTH : positive;
    NAME : string;
    function same(a, b : item_t) return boolean;
    function image(x : item_t) return string);

  type model_t is protected
    procedure push(x : item_t);
    procedure check_pop(actual : item_t);
    impure function level return natural;
    impure function errors return natural;
    procedure summary;
  end protected;
end package;

package body fifo_model_generic_pkg is
  type store_t is array (0 to DEPTH - 1) of item_t;

  type model_t is protected body
    variable store : store_t;
    variable rd, count, bad, popped : natural := 0;

    procedure push(x : item_t) is
    begin
      if count = DEPTH then
        report NAME & ": push to a full model drops " & image(x) severity warning;
        return;
      end if;
      store((rd + count) mod DEPTH) := x;
      count := count + 1;
    end procedure;

    procedure check_pop(actual : item_t) is
    begin
      popped := popped + 1;
      if count = 0 then
        bad := bad + 1;
        report NAME & ": unexpected " & image(actual) severity error;
        return;
      end if;
      if not same(store(rd), actual) then
        bad := bad + 1;
        report NAME & ": got " & image(actual) & ", expected " & image(store(rd)) severity error;
      end if;
      rd := (rd + 1) mod DEPTH;
      count := count - 1;
    end procedure;

    impure function level return natural is
    begin
      return count;
    end function;

    impure function errors return natural is
    begin
      return bad;
    end function;

    procedure summary is
      variable l : line;
    begin
      write(l, NAME & ": popped " & integer'image(popped) & ", errors " & integer'image(bad) & ", left " &
        integer'image(count));
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package items_pkg is
  type beat_t is record
    data : std_logic_vector(7 downto 0);
    last : boolean;
  end record;
  function same_int(a, b : integer) return boolean;
  function int_image(x : integer) return string;
  function same_beat(a, b : beat_t) return boolean;
  function beat_image(x : beat_t) return string;
end package;

package body items_pkg is
  function same_int(a, b : integer) return boolean is
  begin
    return a = b;
  end function;
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function same_beat(a, b : beat_t) return boolean is
  begin
    return a.data = b.data and a.last = b.last;
  end function;
  function beat_image(x : beat_t) return string is
  begin
    if x.last then
      return to_hstring(x.data) & "|last";
    end if;
    return to_hstring(x.data);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.items_pkg.all;

package int_model_pkg is new work.fifo_model_generic_pkg
  generic map (item_t => integer, DEPTH => 4, NAME => "ints", same => same_int, image => int_image);

library ieee;
use ieee.std_logic_1164.all;
use work.items_pkg.all;

package beat_model_pkg is new work.fifo_model_generic_pkg
  generic map (item_t => beat_t, DEPTH => 8, NAME => "beats", same => same_beat, image => beat_image);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.items_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable ints : work.int_model_pkg.model_t;
  shared variable beats : work.beat_model_pkg.model_t;
begin
  process
    variable b : beat_t;
  begin
    for i in 1 to 5 loop
      ints.push(i * i);
    end loop;
    ints.check_pop(1);
    ints.check_pop(4);
    ints.check_pop(10);
    ints.check_pop(16);
    ints.check_pop(25);
    for i in 0 to 5 loop
      b := (std_logic_vector(to_unsigned(16#A0# + i, 8)), i = 5);
      beats.push(b);
    end loop;
    for i in 0 to 4 loop
      b := (std_logic_vector(to_unsigned(16#A0# + i, 8)), i = 3);
      beats.check_pop(b);
    end loop;
    ints.summary;
    beats.summary;
    assert ints.errors + beats.errors = 3 report "error count " & integer'image(ints.errors + beats.errors);
    wait;
  end process;
end architecture;
