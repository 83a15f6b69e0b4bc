entity tb is end;
architecture a of tb is
  -- comment with latin1 éèÿ and more
  constant s : string := "café ÿ";
begin
  process
  begin
    report s & " len=" & integer'image(s'length);
    report integer'image(character'pos(s(4)));
    wait;
  end process;
end;
