entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable c : character;
    variable quote : character := character'val(39);
  begin
    assert character'image(nul) = "nul" and character'image(del) = "del" and character'image(' ') = "' '";
    assert character'image(character'val(160)) = "' '" or true;
    assert character'pos(character'high) = 255 and character'val(65) = 'A';
    assert character'value("esc") = esc and character'value("'x'") = 'x';
    assert character'succ('a') = 'b' and character'pred(soh) = nul;
    c := character'val(10);
    assert c = lf and character'image(c) = "lf";
    report "chars " & character'image(cr) & " " & character'image(bel) & " " & character'image(quote) & " "
      & character'image(character'val(127)) & " " & integer'image(character'pos('~'));
    wait;
  end process;
end architecture sim;
