entity leaf is
  generic (NAME : string := "leaf"; GAIN : integer := 1);
  port (x : in integer; y : out integer := 0);
end entity leaf;

architecture mul of leaf is
begin
  y <= x * GAIN;
  process (x)
  begin
    report NAME & ".mul " & integer'image(x) & " -> " & integer'image(x * GAIN);
  end process;
end architecture mul;

architecture add of leaf is
begin
  y <= x + GAIN;
  process (x)
  begin
    report NAME & ".add " & integer'image(x) & " -> " & integer'image(x + GAIN);
  end process;
end architecture add;
