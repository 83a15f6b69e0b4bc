entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable text : string(1 to 8) := "abcdefgh";
    alias mid : string is text(3 to 5);
    alias mid_up : string(1 to 3) is text(3 to 5);
    variable v : bit_vector(7 downto 0) := x"3C";
    alias top : bit_vector is v(7 downto 4);
    alias top_up : bit_vector(0 to 3) is v(7 downto 4);
    alias again is top_up;
  begin
    assert mid'left = 3 and mid'right = 5 and mid = "cde";
    assert mid_up'left = 1 and mid_up(1) = 'c';
    assert top'left = 7 and not top'ascending and top = x"3";
    assert top_up'left = 0 and top_up(0) = '0' and top_up(2) = '1';
    mid(4) := 'X';
    mid_up(3) := 'Y';
    top_up(0) := '1';
    again(3) := '0';
    assert text = "abcXYfgh" report text;
    assert v = x"AC" report to_string(v);
    report "aliases " & text & " " & to_string(v) & " " & integer'image(again'right) & " " & to_string(top);
    wait;
  end process;
end architecture sim;
