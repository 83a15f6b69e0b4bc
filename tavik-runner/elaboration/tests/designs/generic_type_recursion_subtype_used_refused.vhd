-- A design entity instantiated inside itself whose generic type's actual is a subtype of the entity that
-- its own declarations also name is refused as not yet supported: each level reads that subtype's bounds
-- in its own instance.
entity level is
  generic (type t; n : natural; w : natural; function image(x : t) return string);
end entity;
architecture a of level is
  subtype wider is bit_vector(w downto 0);
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
  signal here : t;
  signal mine : wider;
begin
  down : if n > 0 generate
    u : entity work.level generic map (t => wider, n => n - 1, w => w + 1, image => img);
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
