-- Generic subprograms whose bodies lie in a package body declare package instances over their generics;
-- their instances, declared in the package, in an architecture and in a process, elaborate those package
-- instances on every call, with the generics of that call.
package queue_pkg is
  generic (type t; depth : positive := 4);
  type store_t is array (0 to depth - 1) of t;
  function first_of(s : store_t) return t;
  function count return natural;
end package;

package body queue_pkg is
  constant size : natural := depth;
  function first_of(s : store_t) return t is
  begin
    return s(0);
  end function;
  function count return natural is
  begin
    return size;
  end function;
end package body;

package procs is
  function int_image(x : integer) return string;
  function bool_image(x : boolean) return string;
  procedure gen_proc generic (type t; function image(x : t) return string) parameter (x : t; n : positive);
  function gen_count generic (type t) parameter (x : t; n : natural) return natural;
  procedure p_int is new gen_proc generic map (t => integer, image => int_image);
  procedure p_bool is new gen_proc generic map (t => boolean, image => bool_image);
end package;

package body procs is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function bool_image(x : boolean) return string is
  begin
    return boolean'image(x);
  end function;
  procedure gen_proc generic (type t; function image(x : t) return string) parameter (x : t; n : positive) is
    package lq is new work.queue_pkg generic map (t => t, depth => n);
    variable s : lq.store_t := (others => x);
  begin
    report "depth " & integer'image(s'length) & " count " & integer'image(lq.count) & " first " &
           image(lq.first_of(s));
  end procedure;
  function gen_count generic (type t) parameter (x : t; n : natural) return natural is
    package lq is new work.queue_pkg generic map (t => t, depth => n);
  begin
    return lq.count;
  end function;
end package body;

entity tb is
end entity;

use work.procs.all;
architecture sim of tb is
  function count_real is new gen_count generic map (t => real);
begin
  process
    procedure p_char is new gen_proc generic map (t => character, image => character'image);
    variable total : natural := 0;
  begin
    p_int(7, 3);
    p_int(-2, 1);
    p_bool(true, 2);
    p_char('x', 5);
    for i in 1 to 3 loop
      total := total + count_real(1.5, i);
    end loop;
    report "total " & integer'image(total);
    -- A depth of 0 leaves the package instance's generic outside its subtype.
    report "zero " & integer'image(count_real(0.0, 0));
    report "not reached";
    wait;
  end process;
end architecture;
