-- A file of a subtype whose bounds are generics: written, then read back element by element.
entity tb is
  generic (W : natural := 6);
end;
architecture a of tb is
  subtype word is bit_vector(W - 1 downto 0);
  type word_file is file of word;
  type rec is record
    tag : integer;
    data : word;
  end record;
  type rec_file is file of rec;
  file f : word_file open write_mode is "file_generic_element.bin";
  file g : rec_file open write_mode is "file_generic_element_rec.bin";
begin
  process
    variable v : word;
    variable r : rec;
  begin
    write(f, "101010");
    write(f, "000111");
    file_close(f);
    write(g, (1, "110011"));
    write(g, (2, "011110"));
    file_close(g);
    file_open(f, "file_generic_element.bin", read_mode);
    while not endfile(f) loop
      read(f, v);
      report "word " & to_string(v);
    end loop;
    file_close(f);
    file_open(g, "file_generic_element_rec.bin", read_mode);
    while not endfile(g) loop
      read(g, r);
      report "rec " & integer'image(r.tag) & " " & to_string(r.data);
    end loop;
    file_close(g);
    wait;
  end process;
end;
