-- Generics passed down three levels, each computed from the level above through functions.
entity leaf is
  generic (w : positive; tag : string);
end;

architecture rtl of leaf is
begin
  assert false report tag & " w=" & integer'image(w) severity note;
end;

entity mid is
  generic (w : positive; tag : string);
end;

architecture rtl of mid is
  function half(x : positive) return positive is
  begin
    if x < 2 then
      return 1;
    end if;
    return x / 2;
  end;
begin
  lo : entity work.leaf generic map (w => half(w), tag => tag & ".lo");
  hi : entity work.leaf generic map (w => w - half(w), tag => tag & ".hi");
end;

entity top is
  generic (w : positive := 9);
end;

architecture rtl of top is
  constant doubled : positive := w * 2;
begin
  m0 : entity work.mid generic map (w => doubled, tag => "m0");
  m1 : entity work.mid generic map (w => doubled + 1, tag => "m1(" & integer'image(doubled + 1) & ")");
end;

entity tb is end;

architecture a of tb is
begin
  t : entity work.top generic map (w => 5);
end;
