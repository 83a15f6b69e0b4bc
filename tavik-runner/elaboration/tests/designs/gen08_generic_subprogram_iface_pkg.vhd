package num_gp is
  generic (type t; one : t; function mul (a, b : t) return t; function img (x : t) return string);
end package;

package int_num is new work.num_gp generic map (t => integer, one => 1, mul => "*", img => integer'image);

package algo is
  function power generic (package n is new work.num_gp generic map (<>)) parameter (x : n.t; k : natural) return n.t;
end package;
package body algo is
  function power generic (package n is new work.num_gp generic map (<>)) parameter (x : n.t; k : natural) return n.t is
    variable r : n.t := n.one;
  begin
    for i in 1 to k loop r := n.mul(r, x); end loop;
    return r;
  end function;
end package body;

package fold_gp is
  generic (type t; function step (x : t; k : natural) return t; function img (x : t) return string);
  function table (x : t; last : natural) return string;
end package;
package body fold_gp is
  function table (x : t; last : natural) return string is
  begin
    if last = 0 then return img(step(x, 0)); end if;
    return table(x, last - 1) & " " & img(step(x, last));
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  function real_mul (a, b : real) return real is begin return a * b; end function;
  package real_num is new work.num_gp generic map (t => real, one => 1.0, mul => real_mul, img => real'image);
  function ipow is new work.algo.power generic map (n => work.int_num);
  function rpow is new work.algo.power generic map (n => real_num);
  package powers is new work.fold_gp generic map (t => integer, step => ipow, img => integer'image);
begin
  process begin
    report integer'image(ipow(3, 4)) & " " & real'image(rpow(0.5, 3)) & " | " & powers.table(2, 5);
    assert ipow(3, 4) = 81 and rpow(0.5, 3) = 0.125 and powers.table(2, 3) = "1 2 4 8" severity failure;
    wait;
  end process;
end architecture;
