-- Package instances declared in processes and in a function, each with its own protected accumulator and
-- generic functions.
library ieee;
use ieee.std_logic_1164.all;

package acc_gen is
  generic (type elem_t; constant zero : elem_t; function plus (a, b : elem_t) return elem_t;
           function image (v : elem_t) return string);
  type acc_t is protected
    procedure add (v : elem_t);
    impure function total return elem_t;
  end protected;
  function twice (v : elem_t) return elem_t;
  function show (v : elem_t) return string;
end package;

package body acc_gen is
  type acc_t is protected body
    variable sum : elem_t := zero;
    procedure add (v : elem_t) is
    begin
      sum := plus(sum, v);
    end procedure;
    impure function total return elem_t is
    begin
      return sum;
    end function;
  end protected body;
  function twice (v : elem_t) return elem_t is
  begin
    return plus(v, v);
  end function;
  function show (v : elem_t) return string is
  begin
    return "<" & image(v) & ">";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  function or_slv (a, b : std_logic_vector) return std_logic_vector is
  begin
    return a or b;
  end function;
  function add_real (a, b : real) return real is
  begin
    return a + b;
  end function;
  function real_img (r : real) return string is
  begin
    return real'image(r);
  end function;

  function sum_of (n : natural) return integer is
    function add_int (a, b : integer) return integer is
    begin
      return a + b;
    end function;
    function int_img (i : integer) return string is
    begin
      return integer'image(i);
    end function;
    package local_acc is new work.acc_gen generic map (elem_t => integer, zero => 0, plus => add_int, image => int_img);
    variable r : integer := 0;
  begin
    for i in 1 to n loop
      r := add_int(r, local_acc.twice(i));
    end loop;
    report "sum_of " & local_acc.show(r);
    return r;
  end function;

  signal done : boolean := false;
begin
  p1 : process
    subtype nib is std_logic_vector(3 downto 0);
    package nib_acc is new work.acc_gen generic map (elem_t => nib, zero => "0000", plus => or_slv, image => to_string);
    variable a : nib_acc.acc_t;
  begin
    a.add("0001");
    a.add("0100");
    a.add("00Z0");
    report "nibbles " & nib_acc.show(a.total) & " twice " & to_string(nib_acc.twice("1000"));
    report "sum_of(4) " & integer'image(sum_of(4));
    report "sum_of(0) " & integer'image(sum_of(0));
    done <= true;
    wait;
  end process;

  p2 : process
    package real_acc is new work.acc_gen generic map (elem_t => real, zero => 0.0, plus => add_real, image => real_img);
    variable a : real_acc.acc_t;
  begin
    wait until done;
    for i in 1 to 4 loop
      a.add(real(i) * 0.5);
    end loop;
    report "reals " & real_acc.show(a.total) & " twice " & real_img(real_acc.twice(1.25));
    wait;
  end process;
end;
