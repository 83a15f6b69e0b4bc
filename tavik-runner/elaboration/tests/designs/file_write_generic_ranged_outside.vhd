-- WRITE to a file whose element subtype has generic bounds checks the value against those bounds.
entity sub is generic (G : positive := 5); end;
architecture a of sub is
  subtype idx_t is integer range 0 to G - 1;
  type idx_file is file of idx_t;
begin
  process
    file f : idx_file;
    variable n : integer := G - 1;
  begin
    file_open(f, "idx.bin", write_mode); write(f, n); report "wrote " & integer'image(n);
    write(f, n + 1);
    report "not reached";
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is begin
  u : entity work.sub generic map (G => 4);
end;
