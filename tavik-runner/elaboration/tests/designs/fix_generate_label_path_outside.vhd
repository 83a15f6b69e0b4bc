-- Outside its body the label of a for generate statement is named as the statement; case generate
-- labels name their region.
entity tb is end;

architecture a of tb is
  function outer return string is
  begin
    return g'path_name;
  end;
begin
  g : for i in 0 to 1 generate
    constant c : string := g'instance_name;
  begin
    cs : case i generate
      when w0 : 0 =>
        p : process begin
          report "case " & cs'path_name & " " & cs'instance_name & " " & p'path_name & " " & c;
          wait;
        end process;
      when others =>
        p : process begin
          wait for 1 ns;
          report "others " & cs'path_name & " " & g'path_name & " " & outer & " " & c;
          wait;
        end process;
    end generate;
  end generate;
  b : block
  begin
    p : process begin
      wait for 2 ns;
      report "block " & g'path_name & " " & g'instance_name & " " & outer;
      wait;
    end process;
  end block;
end;
