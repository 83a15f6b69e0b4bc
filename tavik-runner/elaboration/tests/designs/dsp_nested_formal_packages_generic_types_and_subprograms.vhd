package g2 is
  generic (type t; function plus(a, b : t) return t);
  function twice(x : t) return t;
end package;
package body g2 is
  function twice(x : t) return t is begin return plus(x, x); end function;
end package body;
package outer is
  generic (package inner is new work.g2 generic map (<>));
  subtype elem is inner.t;
  type pair is record a, b : elem; end record;
  function sum(p : pair) return elem;
end package;
package body outer is
  function sum(p : pair) return elem is begin return inner.plus(p.a, inner.twice(p.b)); end function;
end package body;
entity e3 is
  generic (package q is new work.outer generic map (<>));
  port (x : in q.elem; p : in q.pair; y : out q.elem);
end entity;
architecture a of e3 is
  use q.inner.all;
begin
  y <= q.sum(p) when x = p.a else q.inner.twice(x);
end architecture;
entity e4 is
  generic (package q is new work.outer generic map (<>));
  port (x : in q.elem; p : in q.pair; y : out q.elem);
end entity;
architecture a of e4 is
begin
  inner : entity work.e3 generic map (q => q) port map (x, p, y);
end architecture;
entity tb is end entity;
architecture sim of tb is
  function add(a, b : integer) return integer is begin return a + b; end function;
  function add(a, b : real) return real is begin return a + b; end function;
  package gi is new work.g2 generic map (t => integer, plus => add);
  package oi is new work.outer generic map (inner => gi);
  package gr is new work.g2 generic map (t => real, plus => add);
  package orl is new work.outer generic map (inner => gr);
  signal xi, yi, zi : integer := 3;
  signal pi : oi.pair := (3, 5);
  signal xr, yr : real := 1.5;
  signal pr : orl.pair := (1.0, 0.25);
begin
  u1 : entity work.e3 generic map (q => oi) port map (xi, pi, yi);
  u2 : entity work.e4 generic map (q => orl) port map (xr, pr, yr);
  u3 : entity work.e4 generic map (q => oi) port map (x => 7, p => pi, y => zi);
  process begin
    wait for 1 ns;
    report integer'image(yi) & " " & real'image(yr) & " " & integer'image(zi);
    xi <= 7; xr <= 1.0;
    wait for 1 ns;
    report integer'image(yi) & " " & real'image(yr) & " " & integer'image(zi);
    wait;
  end process;
end architecture;
