library ieee;
use ieee.std_logic_1164.all;
package fmt_pkg is
  generic (type t; function to_s(x : t) return string);
  function show(x : t) return string;
  type box_t is protected
    procedure put(x : t);
    impure function get return t;
    impure function text return string;
  end protected;
end package;
package body fmt_pkg is
  function show(x : t) return string is begin return to_s(x); end function;
  type box_t is protected body
    variable v : t;
    procedure put(x : t) is begin v := x; end procedure;
    impure function get return t is begin return v; end function;
    impure function text return string is begin return "{" & to_s(v) & "}"; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (package f is new work.fmt_pkg generic map (<>); VAL : f.t);
end entity;
architecture a of leaf is
  package again is new work.fmt_pkg generic map (t => f.t, to_s => f.show);
  shared variable b : f.box_t;
  shared variable b2 : again.box_t;
  function twice(x : f.t) return string is begin return again.show(x) & again.show(x); end function;
begin
  process
    variable tmp : f.t;
  begin
    b.put(VAL);
    tmp := b.get;
    b2.put(tmp);
    report "leaf " & b.text & " " & b2.text & " " & twice(VAL) & " " & f.show(tmp);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
  package int_fmt is new work.fmt_pkg generic map (t => integer, to_s => int_s);
  package slv_fmt is new work.fmt_pkg generic map (t => std_logic_vector(7 downto 0), to_s => to_hstring);
  type rec is record a : integer; b : bit; end record;
  function rec_s(r : rec) return string is begin return integer'image(r.a) & bit'image(r.b); end function;
  package rec_fmt is new work.fmt_pkg generic map (t => rec, to_s => rec_s);
begin
  u: entity work.leaf generic map (f => int_fmt, VAL => 42);
  v: entity work.leaf generic map (f => slv_fmt, VAL => x"A5");
  w: entity work.leaf generic map (f => rec_fmt, VAL => (7, '1'));
  x: entity work.leaf generic map (f => int_fmt, VAL => -1);
end architecture;
