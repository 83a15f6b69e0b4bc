entity show is
  generic (type t; v : t; function to_s (x : t) return string);
end entity;
architecture plain of show is
begin
  process begin report "plain " & to_s(v); wait; end process;
end architecture;
architecture fancy of show is
begin
  process begin report "fancy <" & to_s(v) & ">"; wait; end process;
end architecture;

entity top is end entity;
architecture a of top is
  component show_c is
    generic (type t; v : t; function to_s (x : t) return string);
  end component;
  function bimg (b : boolean) return string is begin return boolean'image(b); end function;
begin
  u1 : show_c generic map (t => integer, v => 5, to_s => integer'image);
  u2 : show_c generic map (t => boolean, v => true, to_s => bimg);
end architecture;

configuration tb of top is
  for a
    for u1 : show_c use entity work.show(fancy); end for;
    for u2 : show_c use entity work.show(plain); end for;
  end for;
end configuration;
