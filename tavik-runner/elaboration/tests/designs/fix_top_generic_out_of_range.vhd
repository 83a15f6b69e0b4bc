-- A value given on the command line outside the generic's subtype names the generic.
entity tb is
  generic (width : natural := 4; depth : positive range 1 to 8 := 4);
end;

architecture a of tb is
begin
  process begin
    report integer'image(width) & " " & integer'image(depth);
    wait;
  end process;
end;
