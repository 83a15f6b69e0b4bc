-- The actual of a generic type is `x'SUBTYPE` of a slice of a signal, or of an alias of one; it denotes
-- the slice's subtype, so the port of that type has the slice's elements and bounds.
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
    return to_string(v) & " length " & integer'image(v'length) & " left " & integer'image(v'left);
  end function;
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias lo is bits(3 downto 0);
  alias lo2 is lo;
begin
  slice : entity work.holder generic map (T => bits(6 downto 2)'subtype, img => describe)
    port map (bits(6 downto 2));
  alias_of_slice : entity work.holder generic map (T => lo'subtype, img => describe) port map (lo);
  alias_of_alias : entity work.holder generic map (T => lo2'subtype, img => describe) port map (lo2);
end architecture;
