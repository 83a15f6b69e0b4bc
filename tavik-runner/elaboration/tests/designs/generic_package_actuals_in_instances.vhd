-- Package instances declared in architectures, a block and a process, given as the actuals of generic
-- packages of entities and of a package instance, passed on through two levels of instances: their
-- subprograms and constants are those of the instance that declared them.
package gp is
  generic (n : integer);
  constant twice : integer := 2 * n;
  function get return integer;
end package;
package body gp is
  function get return integer is
  begin
    return n + twice;
  end function;
end package body;

package gq is
  generic (package p is new work.gp generic map (<>));
  function both return integer;
end package;
package body gq is
  function both return integer is
  begin
    return p.get * 10;
  end function;
end package body;

entity inner is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of inner is
begin
  process
  begin
    report "inner: " & integer'image(p.get) & " " & integer'image(p.twice);
    wait;
  end process;
end architecture;

entity user is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of user is
  package q_i is new work.gq generic map (p => p);
begin
  process
  begin
    report "user: " & integer'image(p.get) & " " & integer'image(q_i.both);
    wait;
  end process;
  deeper : entity work.inner generic map (p => p);
end architecture;

entity mid is
  generic (k : integer);
end entity;
architecture a of mid is
  package p_i is new work.gp generic map (n => k);
begin
  u : entity work.user generic map (p => p_i);
end architecture;

entity tb is
end entity;
architecture a of tb is
begin
  m1 : entity work.mid generic map (k => 1);
  m2 : entity work.mid generic map (k => 5);
  b : block
    package p_b is new work.gp generic map (n => 100);
  begin
    ub : entity work.inner generic map (p => p_b);
  end block;
  process
    package p_v is new work.gp generic map (n => 20);
    package q_v is new work.gq generic map (p => p_v);
  begin
    report "process: " & integer'image(p_v.get) & " " & integer'image(q_v.both);
    wait;
  end process;
end architecture;
