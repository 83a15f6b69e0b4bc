-- Files whose element is a scalar subtype with generic bounds: values are written and read back, and a
-- value read that is outside the subtype is an error of the READ.
entity sub is generic (G : positive := 5); end;
architecture a of sub is
  type level_t is (off, low, mid, high, max);
  subtype idx_t is integer range 0 to G - 1;
  subtype ratio_t is real range 0.0 to real(G);
  subtype level_sub is level_t range low to level_t'val(G - 1);
  type idx_file is file of idx_t;
  type ratio_file is file of ratio_t;
  type level_file is file of level_sub;
  type int_file is file of integer;
begin
  process
    file fi : idx_file;
    file fr : ratio_file;
    file fl : level_file;
    file raw : int_file;
    variable x : idx_t;
    variable r : ratio_t;
    variable l : level_sub;
  begin
    file_open(fi, "idx.bin", write_mode);
    write(fi, idx_t'high); write(fi, 1); file_close(fi);
    file_open(fr, "ratio.bin", write_mode);
    write(fr, 2.5); write(fr, ratio_t'high); file_close(fr);
    file_open(fl, "level.bin", write_mode);
    write(fl, level_sub'high); write(fl, low); file_close(fl);
    file_open(fi, "idx.bin", read_mode);
    while not endfile(fi) loop read(fi, x); report "idx " & integer'image(x); end loop;
    file_close(fi);
    file_open(fr, "ratio.bin", read_mode);
    while not endfile(fr) loop read(fr, r); report "ratio " & real'image(r); end loop;
    file_close(fr);
    file_open(fl, "level.bin", read_mode);
    while not endfile(fl) loop read(fl, l); report "level " & level_t'image(l); end loop;
    file_close(fl);
    -- An integer outside 0 to G - 1, read through the ranged file.
    file_open(raw, "idx.bin", write_mode); write(raw, 2); write(raw, G); file_close(raw);
    file_open(fi, "idx.bin", read_mode);
    read(fi, x); report "idx " & integer'image(x);
    read(fi, x); report "not reached";
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is begin
  u : entity work.sub generic map (G => 4);
end;
