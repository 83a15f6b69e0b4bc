-- Results whose open layouts lie deeper: a record field of a record with open fields, and an array of
-- such records, each built from numeric_std results and 'IMAGE in the function's frame.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pk is
  type field_t is record
    v : unsigned;
    s : string;
  end record;
  type outer_t is record
    inner : field_t;
    id : natural;
  end record;
  type field_array is array (natural range <>) of field_t;
  function mk(k : natural) return outer_t;
  function mk_list(k : natural) return field_array;
end package;

package body pk is
  function mk(k : natural) return outer_t is
  begin
    return (inner => (v => to_unsigned(k, 8), s => integer'image(k)), id => k);
  end function;

  function mk_list(k : natural) return field_array is
  begin
    return (0 => (v => to_unsigned(k, 8), s => integer'image(k)), 1 => (v => to_unsigned(k + 1, 8), s => integer'image(k + 2)));
  end function;
end package body;

library ieee;
use ieee.numeric_std.all;
use work.pk.all;
entity tb is
end entity;

architecture bench of tb is
begin
  process
    constant o : outer_t := mk(42);
    constant l : field_array := mk_list(7);
  begin
    report integer'image(o.inner.v'left) & " " & integer'image(to_integer(o.inner.v)) & " " & o.inner.s & " " & integer'image(o.id);
    report integer'image(l(1).v'left) & " " & integer'image(to_integer(l(1).v)) & " " & l(1).s & " " & l(0).s;
    wait;
  end process;
end architecture;
