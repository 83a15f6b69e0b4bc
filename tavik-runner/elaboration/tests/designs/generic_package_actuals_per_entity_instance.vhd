-- A package instance of a design entity takes, in each instance of the entity, the package instances that
-- the entity's generic package names there: its constants, its subprograms, its body's code and its generic
-- types, which a subtype of the package instance names through the formal package (`b.t`).
package base is
  generic (n : integer; function weigh(x : integer) return integer; type t; function width_of(x : t) return integer);
  constant k : integer := n;
  function scale(x : integer) return integer;
end package;
package body base is
  function scale(x : integer) return integer is
  begin
    return weigh(x) * n;
  end function;
end package body;

package user_pkg is
  generic (package b is new work.base generic map (<>));
  constant twice : integer := b.k * 2;
  function scaled(x : integer) return integer;
  subtype item is b.t;
end package;
package body user_pkg is
  function scaled(x : integer) return integer is
  begin
    return b.scale(x) + 1;
  end function;
end package body;

entity e is
  generic (package b is new work.base generic map (<>));
end entity;
architecture a of e is
  package u is new work.user_pkg generic map (b => b);
begin
  process
    variable v : u.item;
  begin
    report "width " & integer'image(b.width_of(v)) & " twice " & integer'image(u.twice) & " scaled " & integer'image(u.scaled(10));
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  function id(x : integer) return integer is
  begin
    return x;
  end function;
  function bits(x : bit_vector) return integer is
  begin
    return x'length;
  end function;
  function plus(x : integer) return integer is
  begin
    return x + 5;
  end function;
  package b1 is new work.base generic map (n => 1, weigh => id, t => bit_vector(1 to 1), width_of => bits);
  package b2 is new work.base generic map (n => 2, weigh => plus, t => bit_vector(1 to 2), width_of => bits);
begin
  e1 : entity work.e generic map (b => b1);
  e2 : entity work.e generic map (b => b2);
  g : for i in 1 to 2 generate
    package b3 is new work.base generic map (n => 3, weigh => id, t => bit_vector(1 to 3), width_of => bits);
  begin
    e3 : entity work.e generic map (b => b3);
  end generate;
  e4 : entity work.e generic map (b => b1);
end architecture;
