-- A construct not yet supported is a located error with exit status 1: the subtype of a port whose
-- declared subtype is unconstrained, as the actual of a generic type.
entity holder is
  generic (type t; init : t; function image(x : t) return string);
end entity;
architecture a of holder is
begin
  process
    variable v : t;
  begin
    report "holder: v = " & image(v);
    wait;
  end process;
end architecture;

entity mid is
  port (p : in bit_vector);
end entity;
architecture a of mid is
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
begin
  u : entity work.holder generic map (t => p'subtype, init => (p'range => '1'), image => img);
end architecture;

entity tb is
end entity;
architecture a of tb is
  signal s : bit_vector(7 downto 4);
begin
  m : entity work.mid port map (s);
end architecture;
