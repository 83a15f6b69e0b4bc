-- Implicit signals of external names: 'DELAYED and 'STABLE in concurrent assignments, of an element of
-- an alias of an external name, 'TRANSACTION, and 'DELAYED of a composite.
entity sub is
end entity;
architecture a of sub is
  signal s : integer := 0;
  signal v : bit_vector(0 to 3) := "0000";
begin
  s <= 7 after 2 ns;
  v <= "0100" after 1 ns;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  signal d : integer;
  signal q : boolean;
begin
  u1 : entity work.sub;
  d <= <<signal .tb.u1.s : integer>>'delayed(1 ns);
  q <= <<signal .tb.u1.v : bit_vector(0 to 3)>>(1)'stable(3 ns);
  process
    alias v is <<signal .tb.u1.v : bit_vector(0 to 3)>>;
  begin
    wait for 3 ns;
    report "d " & integer'image(d) & " q " & boolean'image(q) & " v1 " & boolean'image(v(1)'stable(1 ns)) & " tr " & bit'image(<<signal .tb.u1.s : integer>>'transaction);
    wait for 2 ns;
    report "d " & integer'image(d) & " q " & boolean'image(q) & " v1 " & boolean'image(v(1)'stable(1 ns)) & " v " & to_string(v'delayed(3 ns));
    wait;
  end process;
end architecture;
