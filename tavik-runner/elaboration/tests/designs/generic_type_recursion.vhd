entity tree is
  generic (type t; depth : natural; leaf : t; function image (x : t) return string);
end entity;
architecture a of tree is
begin
  deeper : if depth > 0 generate
    sub : entity work.tree generic map (t => t, depth => depth - 1, leaf => leaf, image => image);
  end generate;
  bottom : if depth = 0 generate
    process begin
      report "leaf " & image(leaf);
      wait;
    end process;
  end generate;
end architecture;

entity tb is end entity;
architecture a of tb is
  function int_image (x : integer) return string is begin return integer'image(x); end function;
  function bool_image (x : boolean) return string is begin return boolean'image(x); end function;
begin
  u1 : entity work.tree generic map (t => integer, depth => 2, leaf => 7, image => int_image);
  u2 : entity work.tree generic map (t => boolean, depth => 1, leaf => true, image => bool_image);
end architecture;
