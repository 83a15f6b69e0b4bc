-- Parameter defaults of generic subprograms in static expressions: package constants, a deferred
-- constant in the body and an array bound computed through an actual with another default or none.
package p is
  generic (type t; function f(x : t; k : natural := 6) return t; V : t);
  constant C : t := f(V);
  function get return t;
end package;
package body p is
  constant D : t := f(V);
  function get return t is
  begin
    return D;
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  function mulk(x : integer; k : natural := 100) return integer is
  begin
    return x * k;
  end function;
  function addk(x : integer; k : natural) return integer is
  begin
    return x + k;
  end function;
  package pi is new work.p generic map (t => integer, f => mulk, V => 5);
  package pa is new work.p generic map (t => integer, f => addk, V => 5);
  constant E : integer := pi.C + 1;
  type arr is array (0 to pa.C) of bit;
begin
  process
  begin
    report integer'image(pi.C) & " " & integer'image(pi.get) & " " & integer'image(pa.C) & " " & integer'image(pa.get) & " " & integer'image(E) & " " & integer'image(arr'length);
    wait;
  end process;
end architecture;
