-- A construct not yet supported is a located error with exit status 1: a design entity instantiated inside
-- itself whose generic type's actual is a subtype of its own that reads its generics, which its own
-- declarations also name (`signal s : wider` beside `t => wider`).
entity tree is
  generic (type t; function image(x : t) return string; depth : natural; w : natural);
  port (x : in t);
end entity;
architecture a of tree is
  subtype wider is bit_vector(w downto 0);
  signal s : wider := (others => '1');
begin
  more : if depth > 0 generate
    sub : entity work.tree generic map (t => wider, image => to_string, depth => depth - 1, w => w + 1)
      port map (x => s);
  end generate;
  process (x)
  begin
    report "depth " & integer'image(depth) & ": " & image(x) & " beside " & to_string(s);
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  signal s : bit_vector(1 downto 0) := "10";
begin
  r : entity work.tree generic map (t => bit_vector(1 downto 0), image => to_string, depth => 2, w => 2)
    port map (x => s);
end architecture;
