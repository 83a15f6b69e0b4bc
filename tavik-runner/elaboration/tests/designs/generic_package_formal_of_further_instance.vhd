-- Names read through a formal generic package denote the declarations of the package instance given as
-- its actual, whichever instance of the generic package was elaborated first.
package gq is
  generic (type t; n : positive; function image(x : t) return string);
  type box_t is protected
    procedure put(x : t);
    impure function get return t;
  end protected;
end package;

package body gq is
  type box_t is protected body
    variable item : t;
    procedure put(x : t) is begin item := x; end procedure;
    impure function get return t is begin return item; end function;
  end protected body;
end package body;

package recs is
  type pair_t is record
    a, b : integer;
  end record;
  function pair_image(p : pair_t) return string;
  package pair_gq is new work.gq generic map (t => pair_t, n => 2, image => pair_image);
end package;

package body recs is
  function pair_image(p : pair_t) return string is
  begin
    return "(" & integer'image(p.a) & "," & integer'image(p.b) & ")";
  end function;
end package body;

use std.textio.all;
package stats is
  generic (package q is new work.gq generic map (<>));
  procedure show(variable b : inout q.box_t; variable l : inout line);
end package;

package body stats is
  procedure show(variable b : inout q.box_t; variable l : inout line) is
  begin
    write(l, q.image(b.get) & " n=" & integer'image(q.n));
  end procedure;
end package body;

use std.textio.all;
use work.recs.all;
entity tb is
end entity;

architecture sim of tb is
  function ii(x : integer) return string is begin return "int" & integer'image(x); end function;
  package p is new work.gq generic map (t => integer, n => 7, image => ii);
  package s is new work.stats generic map (q => p);
  package s_pair is new work.stats generic map (q => pair_gq);
  package p2 is new work.gq generic map (t => integer, n => 9, image => integer'image);
  package s2 is new work.stats generic map (q => p2);
begin
  process
    variable b : p.box_t;
    variable bp : pair_gq.box_t;
    variable b2 : p2.box_t;
    variable l : line;
  begin
    b.put(5);
    s.show(b, l);
    writeline(output, l);
    bp.put((3, 4));
    s_pair.show(bp, l);
    writeline(output, l);
    b2.put(-1);
    s2.show(b2, l);
    writeline(output, l);
    wait;
  end process;
end architecture;
