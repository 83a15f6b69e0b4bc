library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_generic_pkg is
  generic (
    type elem_t;
    DEPTH : positive := 4;
    function to_str(x : elem_t) return string is <>;
    impure function default_value return elem_t
  );
  type store_t is array (0 to DEPTH - 1) of elem_t;
  type fifo_t is protected
    procedure push(x : elem_t);
    impure function pop return elem_t;
    impure function count return natural;
    impure function dump return string;
  end protected;
end package;

package body fifo_generic_pkg is
  type fifo_t is protected body
    variable store : store_t := (others => default_value);
    variable rd, wr, n : natural := 0;
    procedure push(x : elem_t) is
    begin
      assert n < DEPTH report "fifo full" severity failure;
      store(wr) := x;
      wr := (wr + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    impure function pop return elem_t is
      variable r : elem_t;
    begin
      r := store(rd);
      rd := (rd + 1) mod DEPTH;
      n := n - 1;
      return r;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
    impure function dump return string is
      variable r : string(1 to 256);
      variable k : natural := 0;
      procedure put(t : string) is
      begin
        r(k + 1 to k + t'length) := t;
        k := k + t'length;
      end procedure;
    begin
      for i in 0 to n - 1 loop
        if i > 0 then
          r(k + 1) := ',';
          k := k + 1;
        end if;
        put(to_str(store((rd + i) mod DEPTH)));
      end loop;
      return r(1 to k);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package helpers_pkg is
  function zero_int return integer;
  function zero_slv return std_logic_vector;
  function to_str(x : integer) return string;
end package;
package body helpers_pkg is
  function zero_int return integer is begin return 0; end function;
  function zero_slv return std_logic_vector is begin return "0000"; end function;
  function to_str(x : integer) return string is begin return integer'image(x); end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.helpers_pkg.all;
package int_fifo_pkg is new work.fifo_generic_pkg
  generic map (elem_t => integer, DEPTH => 3, default_value => zero_int);

library ieee;
use ieee.std_logic_1164.all;
use work.helpers_pkg.all;
package slv_fifo_pkg is new work.fifo_generic_pkg
  generic map (elem_t => std_logic_vector(3 downto 0), DEPTH => 5, to_str => to_hstring, default_value => zero_slv);

-- interface packages
package user_pkg is
  generic (package f is new work.fifo_generic_pkg generic map (<>));
  procedure fill(variable q : inout f.fifo_t; x : f.elem_t; n : natural);
end package;
package body user_pkg is
  procedure fill(variable q : inout f.fifo_t; x : f.elem_t; n : natural) is
  begin
    for i in 1 to n loop
      q.push(x);
    end loop;
  end procedure;
end package body;

package math_generic_pkg is
  generic (W : positive := 8; SCALE : integer := 2);
  function scaled(x : integer) return integer;
end package;
package body math_generic_pkg is
  function scaled(x : integer) return integer is
  begin
    return (x * SCALE) mod 2 ** W;
  end function;
end package body;

package math_user_pkg is
  generic (package m is new work.math_generic_pkg generic map (default));
  function twice(x : integer) return integer;
end package;
package body math_user_pkg is
  function twice(x : integer) return integer is
  begin
    return m.scaled(m.scaled(x));
  end function;
end package body;

package math_default is new work.math_generic_pkg;
package math_user is new work.math_user_pkg generic map (m => work.math_default);

library ieee;
use ieee.std_logic_1164.all;
use work.helpers_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  package local_math is new work.math_generic_pkg generic map (W => 4, SCALE => 3);
  package int_user is new work.user_pkg generic map (f => work.int_fifo_pkg);
  package slv_user is new work.user_pkg generic map (f => work.slv_fifo_pkg);
  shared variable qi : work.int_fifo_pkg.fifo_t;
  shared variable qs : work.slv_fifo_pkg.fifo_t;

  function swap_generic generic (type t) parameter (a, b : t; sel : boolean) return t is
  begin
    if sel then return b; else return a; end if;
  end function;
  function pick is new swap_generic generic map (t => character);
begin
  process
    package pm is new work.math_generic_pkg generic map (W => 6, SCALE => 5);
    procedure show(msg : string) is
      package inner is new work.math_generic_pkg generic map (W => 3, SCALE => 7);
    begin
      report msg & " inner=" & integer'image(inner.scaled(3));
    end procedure;
    variable x : integer;
  begin
    qi.push(5);
    qi.push(-2);
    int_user.fill(qi, 9, 1);
    report "qi=" & qi.dump & " count " & integer'image(qi.count);
    x := qi.pop;
    report "popped " & integer'image(x) & " rest " & qi.dump;
    slv_user.fill(qs, "1010", 3);
    qs.push(x"f");
    report "qs=" & qs.dump;
    report "local=" & integer'image(local_math.scaled(7)) & " pm=" & integer'image(pm.scaled(20))
      & " def=" & integer'image(work.math_default.scaled(200)) & " twice=" & integer'image(work.math_user.twice(100));
    show("proc");
    report "pick " & pick('a', 'b', true) & pick('a', 'b', false);
    wait;
  end process;
end architecture;
