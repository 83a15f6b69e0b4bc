-- Generic subprograms: a compare-exchange procedure and a choose function generic in the element type
-- and its ordering, instantiated for integers (both orders, one with the predefined ">" as the actual)
-- and for records by key, then used by an odd-even transposition sort on arrays of each type.
library ieee;
use ieee.std_logic_1164.all;

package algorithms is
  procedure exchange
    generic (type element_t; function before(a, b : element_t) return boolean)
    parameter (variable a, b : inout element_t);

  function choose
    generic (type element_t; function before(a, b : element_t) return boolean)
    parameter (a, b : element_t) return element_t;
end package;

package body algorithms is
  procedure exchange
    generic (type element_t; function before(a, b : element_t) return boolean)
    parameter (variable a, b : inout element_t) is
    variable t : element_t;
  begin
    if before(b, a) then
      t := a;
      a := b;
      b := t;
    end if;
  end procedure;

  function choose
    generic (type element_t; function before(a, b : element_t) return boolean)
    parameter (a, b : element_t) return element_t is
  begin
    if before(b, a) then
      return b;
    end if;
    return a;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.env.all;
use work.algorithms.all;

entity tb is
end entity;

architecture bench of tb is
  type part_t is record
    key  : natural;
    name : string(1 to 6);
  end record;
  type parts_t is array (natural range <>) of part_t;

  function key_before(a, b : part_t) return boolean is
  begin
    return a.key < b.key;
  end function;

  procedure order_up is new exchange generic map (element_t => integer, before => "<");
  procedure order_down is new exchange generic map (element_t => integer, before => ">");
  procedure order_parts is new exchange generic map (element_t => part_t, before => key_before);
  function first_part is new choose generic map (element_t => part_t, before => key_before);
  function smaller is new choose generic map (element_t => integer, before => "<");

  function image(v : integer_vector) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'low));
    end if;
    return integer'image(v(v'low)) & "," & image(v(v'low + 1 to v'high));
  end function;
begin
  process
    variable numbers : integer_vector(3 to 12) := (42, -7, 19, 0, 19, 88, -100, 5, 63, 1);
    variable parts   : parts_t(0 to 4) := ((30, "gear  "), (10, "axle  "), (50, "spring"), (20, "bolt  "),
                                           (40, "nut   "));
    variable least   : part_t := parts(0);
    variable low     : integer := integer'high;
  begin
    for pass in 0 to numbers'length - 1 loop
      for i in numbers'low to numbers'high - 1 loop
        if (i - numbers'low) mod 2 = pass mod 2 then
          order_up(numbers(i), numbers(i + 1));
        end if;
      end loop;
    end loop;
    report "ascending: " & image(numbers);
    for pass in 0 to numbers'length - 1 loop
      for i in numbers'low to numbers'high - 1 loop
        if (i - numbers'low) mod 2 = pass mod 2 then
          order_down(numbers(i), numbers(i + 1));
        end if;
      end loop;
      low := smaller(low, numbers(numbers'low + pass));
    end loop;
    report "descending: " & image(numbers) & ", smallest " & integer'image(low);
    for i in parts'range loop
      least := first_part(least, parts(i));
    end loop;
    for pass in parts'range loop
      for i in parts'low to parts'high - 1 loop
        order_parts(parts(i), parts(i + 1));
      end loop;
    end loop;
    for i in parts'range loop
      report "part " & integer'image(parts(i).key) & " " & parts(i).name;
    end loop;
    report "first part by key: " & least.name;
    finish;
  end process;
end architecture;
