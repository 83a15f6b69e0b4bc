package apply_pkg is
  generic (type t; function op(a : t) return t; function zero return t);
  function twice(a : t) return t;
  function z return t;
end package;
package body apply_pkg is
  function twice(a : t) return t is begin return op(op(a)); end function;
  function z return t is begin return zero; end function;
end package body;

package outer_pkg is
  generic (type u; function step(a : u) return u; function start return u);
  package inner is new work.apply_pkg generic map (t => u, op => step, zero => start);
  function four(a : u) return u;
end package;
package body outer_pkg is
  function four(a : u) return u is begin return inner.twice(inner.twice(a)); end function;
end package body;

package fns is
  type color_t is (red, green, blue, white);
  function next_color(c : color_t) return color_t;
  alias nc is next_color [color_t return color_t];
  function inc(i : integer) return integer;
  function ident generic (type t) parameter (a : t) return t;
  function id_int is new ident generic map (t => integer);
end package;
package body fns is
  function next_color(c : color_t) return color_t is
  begin
    if c = color_t'high then return color_t'low; else return color_t'succ(c); end if;
  end function;
  function inc(i : integer) return integer is begin return i + 1; end function;
  function ident generic (type t) parameter (a : t) return t is begin return a; end function;
end package body;

use work.fns.all;
entity tb is end entity;
architecture sim of tb is
  function zero_int return integer is begin return 0; end function;
  function c_blue return color_t is begin return blue; end function;
  function c_white return color_t is begin return white; end function;
  function c_red return color_t is begin return red; end function;
  package col is new work.apply_pkg generic map (t => color_t, op => nc, zero => c_blue);
  package ints is new work.outer_pkg generic map (u => integer, step => inc, start => zero_int);
  package ids is new work.apply_pkg generic map (t => integer, op => id_int, zero => zero_int);
  package cols2 is new work.outer_pkg generic map (u => color_t, step => next_color, start => c_white);
begin
  g: for k in 1 to 2 generate
    package gk is new work.apply_pkg generic map (t => integer, op => inc, zero => zero_int);
  begin
    process begin
      report "gen " & integer'image(k) & " " & integer'image(gk.twice(k * 10));
      wait;
    end process;
  end generate;
  b: block
    package bk is new work.apply_pkg generic map (t => color_t, op => next_color, zero => c_red);
  begin
    process begin report "block " & color_t'image(bk.twice(bk.z)); wait; end process;
  end block;
  process
  begin
    report color_t'image(col.twice(green)) & " " & color_t'image(col.z) & " " & integer'image(ints.four(3))
      & " " & integer'image(ints.inner.z) & " " & integer'image(ids.twice(7)) & " " & color_t'image(cols2.four(red))
      & " " & color_t'image(cols2.inner.z);
    wait;
  end process;
end architecture;
