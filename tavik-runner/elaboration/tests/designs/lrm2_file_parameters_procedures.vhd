entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
  procedure fill (file f : int_file; n : natural) is
  begin
    for i in 1 to n loop
      write(f, i * i);
    end loop;
  end procedure;
  impure function total (file f : int_file) return integer is
    variable v, s : integer := 0;
  begin
    while not endfile(f) loop
      read(f, v);
      s := s + v;
    end loop;
    return s;
  end function;
  procedure reopen (file f : int_file; name : string; mode : file_open_kind; status : out file_open_status) is
  begin
    file_close(f);
    file_open(status, f, name, mode);
  end procedure;
begin
  process
    file f : int_file open write_mode is "lrm2_squares.dat";
    variable st : file_open_status;
    variable sum : integer;
  begin
    fill(f, 4);
    reopen(f, "lrm2_squares.dat", read_mode, st);
    assert st = open_ok;
    sum := total(f);
    assert sum = 30 report integer'image(sum);
    reopen(f, "lrm2_squares.dat", append_mode, st);
    fill(f, 1);
    reopen(f, "lrm2_squares.dat", read_mode, st);
    assert total(f) = 31;
    file_close(f);
    report "file parameters " & integer'image(sum) & " " & file_open_status'image(st);
    wait;
  end process;
end architecture sim;
