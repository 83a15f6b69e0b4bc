-- A design entity instantiated inside itself whose generic type's actual is a subtype indication reading a
-- constant of the enclosing instance gives each level the bounds that the level above elaborated.
entity level is
  generic (type t; n : natural; w : natural; function image(x : t) return string);
end entity;
architecture a of level is
  constant k : natural := w * 2;
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
  signal here : t;
begin
  down : if n > 0 generate
    u : entity work.level generic map (t => bit_vector(k downto 1), n => n - 1, w => w + 1, image => img);
  end generate;
  process
    variable v : t;
  begin
    report "level " & integer'image(n) & ": v = " & image(v) & ", here = " & image(here);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " [" & integer'image(x'length) & "]";
  end function;
begin
  top : entity work.level generic map (t => bit_vector(3 downto 0), n => 3, w => 4, image => img);
end architecture;
