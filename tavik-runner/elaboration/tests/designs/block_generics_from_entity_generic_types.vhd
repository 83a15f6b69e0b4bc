-- A block whose generic type, constant and subprogram take the generic type, constant and subprogram of
-- the design entity around it, in three instances of that entity with other actuals.
entity holder is
  generic (type t; init : t; function img(x : t) return string);
end;
architecture rtl of holder is
begin
  inner : block
    generic (type u; constant v : u; function show(x : u) return string);
    generic map (u => t, v => init, show => img);
    signal s : u := v;
  begin
    process begin
      report "inner " & show(s) & " path " & s'path_name;
      wait;
    end process;
  end block;
end;
entity tb is end;
architecture a of tb is
  function cimg(c : character) return string is begin return "'" & c & "'"; end;
  function simg(s : string) return string is begin return "[" & s & "]"; end;
begin
  h1 : entity work.holder generic map (t => integer, init => 42, img => integer'image);
  h2 : entity work.holder generic map (t => character, init => 'z', img => cimg);
  h3 : entity work.holder generic map (t => string(1 to 3), init => "abc", img => simg);
end;
