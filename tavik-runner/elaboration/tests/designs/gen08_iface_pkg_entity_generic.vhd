package ops_gp is
  generic (type t; zero : t; function add (a, b : t) return t; function img (x : t) return string);
  function sum3 (a, b, c : t) return t;
end package;
package body ops_gp is
  function sum3 (a, b, c : t) return t is begin return add(add(a, b), c); end function;
end package body;

package int_ops is new work.ops_gp generic map (t => integer, zero => 0, add => "+", img => integer'image);
package real_ops is new work.ops_gp generic map (t => real, zero => 0.0, add => "+", img => real'image);

entity leaf is
  generic (package ops is new work.ops_gp generic map (<>); a, b, c : ops.t);
end entity;
architecture a of leaf is
begin
  process begin
    report "leaf " & ops.img(ops.sum3(a, b, c)) & " zero " & ops.img(ops.zero);
    wait;
  end process;
end architecture;

entity mid is
  generic (package ops is new work.ops_gp generic map (<>); x : ops.t);
end entity;
architecture a of mid is
begin
  u : entity work.leaf generic map (ops => ops, a => x, b => x, c => ops.zero);
end architecture;

entity tb is end entity;
architecture a of tb is
begin
  ui : entity work.mid generic map (ops => work.int_ops, x => 7);
  ur : entity work.mid generic map (ops => work.real_ops, x => 1.5);
  ud : entity work.leaf generic map (ops => work.int_ops, a => 1, b => 2, c => 3);
end architecture;
