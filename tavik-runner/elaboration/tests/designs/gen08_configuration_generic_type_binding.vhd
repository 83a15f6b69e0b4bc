entity cell is
  generic (type t; function step (x : t) return t; function img (x : t) return string; seed : t);
end entity;
architecture a of cell is
begin
  process begin
    report "cell " & img(seed) & " -> " & img(step(seed));
    wait;
  end process;
end architecture;

entity top is end entity;
architecture a of top is
  component slot is
    generic (n : integer);
  end component;
  function inc (x : integer) return integer is begin return x + 1; end function;
  function neg (x : boolean) return boolean is begin return not x; end function;
  function bimg (x : boolean) return string is begin return boolean'image(x); end function;
begin
  s1 : slot generic map (n => 4);
  s2 : slot generic map (n => 9);
end architecture;

configuration tb of top is
  for a
    for s1 : slot
      use entity work.cell generic map (t => integer, step => inc, img => integer'image, seed => n);
    end for;
    for s2 : slot
      use entity work.cell generic map (t => boolean, step => neg, img => bimg, seed => n > 5);
    end for;
  end for;
end configuration;
