-- Record formals of fully constrained types: fields read and written through in, inout and out formals,
-- elements of arrays of records, nested records, protected methods, an unconstrained record element, and
-- a null access reached through a record field.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package recs is
  type int_ptr is access integer;
  type inner_t is record
    tag : character;
    lit : boolean;
  end record;
  type rec_t is record
    count : integer;
    bits : std_logic_vector(7 downto 0);
    inner : inner_t;
    scale : real;
    delay : time;
    small : natural range 0 to 9;
  end record;
  type rec_array is array (natural range <>) of rec_t;
  type holder_t is record
    id : natural;
    ptr : int_ptr;
  end record;
  type open_t is record
    name : string;
    n : integer;
  end record;

  function weight(r : rec_t) return integer;
  function image(r : rec_t) return string;
  procedure bump(r : inout rec_t; by : integer);
  procedure make(r : out rec_t; n : integer);
  function flip(i : inner_t) return inner_t;
  function first_of(o : open_t) return character;
  procedure deref(variable h : in holder_t; v : out integer);

  type tally_t is protected
    procedure add(r : rec_t);
    impure function total return integer;
  end protected;
end package;

package body recs is
  function weight(r : rec_t) return integer is
  begin
    return r.count * 2 + to_integer(unsigned(r.bits)) + r.small;
  end function;

  function image(r : rec_t) return string is
  begin
    return integer'image(r.count) & " " & to_hstring(r.bits) & " " & r.inner.tag & " " &
           boolean'image(r.inner.lit) & " " & real'image(r.scale) & " " & time'image(r.delay) & " " &
           integer'image(r.small);
  end function;

  procedure bump(r : inout rec_t; by : integer) is
  begin
    r.count := r.count + by;
    r.bits := std_logic_vector(unsigned(r.bits) + 1);
    r.inner := flip(r.inner);
    r.small := (r.small + 1) mod 10;
  end procedure;

  procedure make(r : out rec_t; n : integer) is
  begin
    r := (count => n, bits => std_logic_vector(to_unsigned(n mod 256, 8)), inner => ('a', false),
          scale => real(n) / 4.0, delay => n * 1 ns, small => n mod 10);
  end procedure;

  function flip(i : inner_t) return inner_t is
  begin
    if i.tag = 'z' then
      return ('a', not i.lit);
    end if;
    return (character'succ(i.tag), not i.lit);
  end function;

  function first_of(o : open_t) return character is
  begin
    return o.name(o.name'left);
  end function;

  procedure deref(variable h : in holder_t; v : out integer) is
  begin
    v := h.ptr.all + h.id;
  end procedure;

  type tally_t is protected body
    variable sum : integer := 0;
    procedure add(r : rec_t) is
    begin
      sum := sum + weight(r);
    end procedure;
    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.recs.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable tally : tally_t;
begin
  process
    variable r : rec_t;
    variable rs : rec_array(0 to 3);
    variable h : holder_t := (7, null);
    variable o : open_t(name(1 to 3)) := ("xyz", 1);
    variable acc : integer := 0;
  begin
    make(r, 13);
    report image(r);
    for i in rs'range loop
      make(rs(i), i * 5);
    end loop;
    for k in 1 to 300 loop
      for i in rs'range loop
        bump(rs(i), k);
        acc := acc + weight(rs(i));
        tally.add(rs(i));
      end loop;
    end loop;
    for i in rs'range loop
      report image(rs(i));
    end loop;
    r.inner := flip(flip(rs(2).inner));
    report "inner " & r.inner.tag & " " & boolean'image(r.inner.lit);
    report "acc " & integer'image(acc) & " tally " & integer'image(tally.total);
    report "first " & first_of(o);
    h.ptr := new integer'(35);
    deref(h, acc);
    report "deref " & integer'image(acc);
    deallocate(h.ptr);
    deref(h, acc);
    report "not reached " & integer'image(acc);
    wait;
  end process;
end architecture;
