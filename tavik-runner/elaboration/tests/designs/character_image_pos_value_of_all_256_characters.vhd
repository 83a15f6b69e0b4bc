entity tb is end;
architecture a of tb is
begin
  process
    variable c : character;
    variable sum : integer := 0;
    function len(s : string) return natural is begin return s'length; end;
  begin
    for i in 0 to 255 loop
      c := character'val(i);
      assert character'pos(c) = i report "pos mismatch" severity failure;
      assert character'value(character'image(c)) = c report "value mismatch at " & integer'image(i) severity error;
      report integer'image(i) & " " & character'image(c);
      sum := sum + len(character'image(c));
    end loop;
    report "total " & integer'image(sum);
    report "raw:" & character'val(0) & character'val(13) & character'val(128) & character'val(255) & character'val(233) & ":";
    report to_string(character'val(255)) & character'image(character'high) & character'image(character'succ(character'val(127)));
    wait;
  end process;
end;
