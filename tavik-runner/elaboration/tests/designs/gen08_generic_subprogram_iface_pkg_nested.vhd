package num_gp is
  generic (type t; one : t; function mul (a, b : t) return t; function img (x : t) return string);
end package;

package algo is
  function power generic (package n is new work.num_gp generic map (<>)) parameter (x : n.t; k : natural) return n.t;
  procedure show generic (package n is new work.num_gp generic map (<>)) parameter (x : n.t; prefix : string);
end package;
package body algo is
  function power generic (package n is new work.num_gp generic map (<>)) parameter (x : n.t; k : natural) return n.t is
    variable r : n.t := n.one;
  begin
    for i in 1 to k loop r := n.mul(r, x); end loop;
    return r;
  end function;
  procedure show generic (package n is new work.num_gp generic map (<>)) parameter (x : n.t; prefix : string) is
  begin
    report prefix & n.img(x);
  end procedure;
end package body;

package user_gp is
  generic (package n is new work.num_gp generic map (<>));
  function cube (x : n.t) return n.t;
end package;
package body user_gp is
  function pw is new work.algo.power generic map (n => n);
  function cube (x : n.t) return n.t is begin return pw(x, 3); end function;
end package body;

entity worker is
  generic (package n is new work.num_gp generic map (<>); x : n.t);
end entity;
architecture a of worker is
  function pw is new work.algo.power generic map (n => n);
  procedure sh is new work.algo.show generic map (n => n);
begin
  process begin
    sh(pw(x, 2), "square ");
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  function imul (a, b : integer) return integer is begin return a * b; end function;
  function iimg (x : integer) return string is begin return integer'image(x); end function;
  type cplx is record re, im : integer; end record;
  function cmul (a, b : cplx) return cplx is
  begin
    return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  end function;
  function cimg (x : cplx) return string is
  begin
    return integer'image(x.re) & "+" & integer'image(x.im) & "i";
  end function;
  package int_num is new work.num_gp generic map (t => integer, one => 1, mul => imul, img => iimg);
  package cplx_num is new work.num_gp generic map (t => cplx, one => (1, 0), mul => cmul, img => cimg);
  package int_user is new work.user_gp generic map (n => int_num);
  package cplx_user is new work.user_gp generic map (n => cplx_num);
begin
  wi : entity work.worker generic map (n => int_num, x => -6);
  wc : entity work.worker generic map (n => cplx_num, x => (1, 1));
  process begin
    report "cubes " & iimg(int_user.cube(3)) & " " & cimg(cplx_user.cube((0, 2)));
    assert int_user.cube(3) = 27 and cplx_user.cube((0, 2)) = (0, -8) severity failure;
    wait;
  end process;
end architecture;
