entity tb is
  generic (n : integer := 0; ratio : integer := 100 / n);
end;
architecture a of tb is
begin
  process begin
    report "ratio=" & integer'image(ratio);
    wait;
  end process;
end;
