-- The predefined equality of a formal generic package's generic type, made visible by a use clause of the
-- formal package, compares in each instance of the design entity and of a further package instance values
-- of the type that the package instance given there has: integer and a constrained string.
package gp is
  generic (type t; init : t);
end package;
package gp2 is
  generic (package pp is new work.gp generic map (<>));
  function is_init(x : pp.t) return boolean;
end package;
package body gp2 is
  function is_init(x : pp.t) return boolean is
    use pp.all;
  begin
    return x = pp.init;
  end function;
end package body;
entity user is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of user is
  package q is new work.gp2 generic map (pp => p);
  signal s : p.t := p.init;
begin
  process
    use p.all;
  begin
    report boolean'image(q.is_init(s)) & " " & boolean'image(s = p.init) & " " & boolean'image(s /= p.init);
    wait;
  end process;
end architecture;
entity tb is
end entity;
architecture sim of tb is
  package gi is new work.gp generic map (t => integer, init => 42);
  package gs is new work.gp generic map (t => string(1 to 2), init => "ab");
  package q2 is new work.gp2 generic map (pp => gi);
begin
  ui : entity work.user generic map (p => gi);
  us : entity work.user generic map (p => gs);
  process
  begin
    report boolean'image(q2.is_init(42)) & boolean'image(q2.is_init(4));
    wait;
  end process;
end architecture;
