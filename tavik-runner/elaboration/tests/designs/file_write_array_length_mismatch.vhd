-- WRITE of an array to a file of a constrained array subtype: a value of the same length but other
-- bounds is written, one of another length is an error.
entity tb is end;
architecture a of tb is
  subtype nibble is bit_vector(3 downto 0);
  type nibble_file is file of nibble;
begin
  process
    file f : nibble_file;
    variable same : bit_vector(0 to 3) := "1010";
    variable longer : bit_vector(0 to 4) := "10101";
    variable back : nibble;
  begin
    file_open(f, "nibbles.bin", write_mode); write(f, same); write(f, x"C"); file_close(f);
    file_open(f, "nibbles.bin", read_mode);
    read(f, back); report "first " & to_string(back);
    read(f, back); report "second " & to_string(back);
    file_close(f);
    file_open(f, "nibbles.bin", append_mode);
    write(f, longer);
    report "not reached";
    wait;
  end process;
end;
