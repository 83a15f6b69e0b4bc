-- 'IMAGE of generics of every scalar type, with defaults and through a generic map.
entity sub is
  generic (
    i : integer := -42;
    r : real := 2.5;
    t : time := 3 ns;
    b : boolean := true;
    c : character := 'x';
    e : bit := '1';
    s : severity_level := warning;
    n : natural := 0;
    d : delay_length := 1 ps;
    f : file_open_kind := append_mode);
end;

architecture rtl of sub is
  type color is (red, green, blue);
  constant all_images : string := integer'image(i) & " " & real'image(r) & " " & time'image(t) & " " &
                                  boolean'image(b) & " " & character'image(c) & " " & bit'image(e) & " " &
                                  severity_level'image(s) & " " & natural'image(n) & " " &
                                  delay_length'image(d) & " " & file_open_kind'image(f);
begin
  process begin
    report all_images;
    report color'image(color'val(n mod 3)) & " " & integer'image(all_images'length) severity note;
    wait;
  end process;
end;

entity tb is end;

architecture a of tb is
begin
  u0 : entity work.sub;
  u1 : entity work.sub generic map (i => integer'low, r => -0.125, t => 2 us, b => false, c => ''',
                                    e => '0', s => failure, n => 2, d => 0 fs, f => read_mode);
end;
