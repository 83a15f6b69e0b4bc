-- The actual of a generic type is x'SUBTYPE of an alias with a subtype of its own: an unconstrained one
-- takes the slice's bounds, a constrained one its own.
entity holder is
  generic (type T; function img (x : T) return string);
  port (x : in T);
end entity;
architecture a of holder is
begin
  process
  begin
    wait for 1 ns;
    report img(x);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  function describe (v : bit_vector) return string is
  begin
    return to_string(v) & " length " & integer'image(v'length) & " left " & integer'image(v'left) & " right " & integer'image(v'right);
  end function;
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias lo : bit_vector is bits(3 downto 0);
  alias lc : bit_vector(1 to 4) is bits(3 downto 0);
  alias lc2 is lc;
begin
  unconstrained : entity work.holder generic map (T => lo'subtype, img => describe) port map (lo);
  constrained : entity work.holder generic map (T => lc'subtype, img => describe) port map (lc);
  alias_of_alias : entity work.holder generic map (T => lc2'subtype, img => describe) port map (lc2);
end architecture;
