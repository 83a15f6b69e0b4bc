entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file output_file : int_file open write_mode is "numbers.bin";
    file input_file : int_file;
    variable status : file_open_status;
    variable value : integer;
    variable sum : integer := 0;
  begin
    for i in 1 to 4 loop
      write(output_file, i * 7);
    end loop;
    file_close(output_file);
    file_open(status, input_file, "numbers.bin", read_mode);
    report "open " & file_open_status'image(status);
    while not endfile(input_file) loop
      read(input_file, value);
      sum := sum + value;
    end loop;
    file_close(input_file);
    report "sum " & integer'image(sum);
    file_open(status, input_file, "missing.bin", read_mode);
    report "missing " & file_open_status'image(status);
    file_open(input_file, "missing.bin");
    report "not reached";
    wait;
  end process;
end architecture sim;
