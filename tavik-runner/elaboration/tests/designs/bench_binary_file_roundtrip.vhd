-- A file of records and a file of integers written, then read back and checked.
entity tb is
end entity tb;

architecture sim of tb is
  type sample is record
    t : time;
    level : real;
    flag : boolean;
  end record;
  type sample_file is file of sample;
  type int_file is file of integer;
begin
  process
    file sf : sample_file;
    file nf : int_file;
    variable s : sample;
    variable n, total, count : integer := 0;
  begin
    file_open(sf, "samples.bin", write_mode);
    for i in 0 to 3 loop
      write(sf, (t => i * 10 ns, level => real(i) * 0.25, flag => i mod 2 = 1));
    end loop;
    file_close(sf);
    file_open(nf, "numbers.bin", write_mode);
    for i in -2 to 5 loop
      write(nf, i * i * i);
    end loop;
    file_close(nf);

    file_open(sf, "samples.bin", read_mode);
    while not endfile(sf) loop
      read(sf, s);
      report "sample at " & time'image(s.t) & " level " & real'image(s.level) & " flag "
        & boolean'image(s.flag);
    end loop;
    file_close(sf);
    file_open(nf, "numbers.bin", read_mode);
    while not endfile(nf) loop
      read(nf, n);
      total := total + n;
      count := count + 1;
    end loop;
    file_close(nf);
    report integer'image(count) & " numbers, total " & integer'image(total);
    -- Appending keeps what the file held.
    file_open(nf, "numbers.bin", append_mode);
    write(nf, 1000);
    file_close(nf);
    count := 0;
    file_open(nf, "numbers.bin", read_mode);
    while not endfile(nf) loop
      read(nf, n);
      count := count + 1;
    end loop;
    report "after append: " & integer'image(count) & " numbers, last " & integer'image(n);
    wait;
  end process;
end architecture sim;
