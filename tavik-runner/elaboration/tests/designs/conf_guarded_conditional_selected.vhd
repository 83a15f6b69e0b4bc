entity tb is
end entity tb;

architecture sim of tb is
  function pick_last (v : integer_vector) return integer is
  begin
    if v'length = 0 then
      return -1;
    end if;
    return v(v'right);
  end function pick_last;
  subtype rint is pick_last integer;
  signal en : boolean := false;
  signal sel : natural := 0;
  signal c, s : rint bus := 0;
  signal plain : integer := 0;
begin
  blk : block (en) is
  begin
    c <= guarded 10 when sel = 1 else 20 when sel = 2 else 30;
    with sel select s <= guarded 100 when 0, 200 when 1 | 2, 300 when others;
    plain <= guarded sel * 1000;
  end block blk;
  process
  begin
    wait for 1 ns;
    report "off: c " & integer'image(c) & " s " & integer'image(s) & " plain " & integer'image(plain);
    en <= true;
    wait for 1 ns;
    report "on sel 0: c " & integer'image(c) & " s " & integer'image(s) & " plain " & integer'image(plain);
    sel <= 2;
    wait for 1 ns;
    report "on sel 2: c " & integer'image(c) & " s " & integer'image(s) & " plain " & integer'image(plain);
    en <= false;
    wait for 1 ns;
    sel <= 7;
    wait for 1 ns;
    report "off sel 7: c " & integer'image(c) & " s " & integer'image(s) & " plain " & integer'image(plain);
    en <= true;
    wait for 1 ns;
    report "on sel 7: c " & integer'image(c) & " s " & integer'image(s) & " plain " & integer'image(plain);
    wait;
  end process;
end architecture sim;
