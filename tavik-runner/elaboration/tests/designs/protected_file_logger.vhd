-- A logger that writes its lines to a file with TEXTIO, closes it, and reads the lines back.
library std;
use std.textio.all;

package logger_pkg is
  type logger_t is protected
    procedure open_log(name : string);
    procedure log(msg : string; value : integer);
    procedure close_log;
    impure function lines_logged return natural;
  end protected logger_t;

  -- Reads the lines of a file that it opens when it is created.
  type reader_t is protected
    impure function next_line return string;
    impure function at_end return boolean;
  end protected reader_t;
end package logger_pkg;

package body logger_pkg is
  type logger_t is protected body
    file log_file : text;
    variable is_open : boolean := false;
    variable count : natural := 0;

    procedure open_log(name : string) is
      variable status : file_open_status;
    begin
      file_open(status, log_file, name, write_mode);
      assert status = open_ok report "could not open " & name severity failure;
      is_open := true;
    end procedure open_log;

    procedure log(msg : string; value : integer) is
      variable l : line;
    begin
      assert is_open report "log before open" severity error;
      write(l, msg);
      write(l, string'(": "));
      write(l, value);
      writeline(log_file, l);
      count := count + 1;
    end procedure log;

    procedure close_log is
    begin
      file_close(log_file);
      is_open := false;
    end procedure close_log;

    impure function lines_logged return natural is
    begin
      return count;
    end function lines_logged;
  end protected body logger_t;

  type reader_t is protected body
    file source : text open read_mode is "run.log";

    impure function next_line return string is
      variable l : line;
    begin
      readline(source, l);
      return l.all;
    end function next_line;

    impure function at_end return boolean is
    begin
      return endfile(source);
    end function at_end;
  end protected body reader_t;
end package body logger_pkg;

library std;
use std.textio.all;
use work.logger_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable logger : logger_t;

  type tally_t is protected
    procedure add(value : integer);
    procedure done;
  end protected tally_t;

  type tally_t is protected body
    type int_file is file of integer;
    file values_file : int_file open write_mode is "values.bin";
    procedure add(value : integer) is
    begin
      write(values_file, value);
    end procedure add;
    procedure done is
    begin
      file_close(values_file);
    end procedure done;
  end protected body tally_t;

  shared variable tally : tally_t;

  procedure read_back is
    variable reader : reader_t;
  begin
    while not reader.at_end loop
      report "reader: " & reader.next_line;
    end loop;
  end procedure read_back;
begin
  writer: process
    file check_file : text;
    type int_file is file of integer;
    file numbers : int_file;
    variable number : integer;
    variable l : line;
    variable lines_read : natural := 0;
  begin
    logger.open_log("run.log");
    for i in 1 to 3 loop
      logger.log("sample", i * 10);
      tally.add(i);
      wait for 5 ns;
    end loop;
    logger.close_log;
    report "logged " & integer'image(logger.lines_logged) & " lines";
    file_open(check_file, "run.log", read_mode);
    while not endfile(check_file) loop
      readline(check_file, l);
      lines_read := lines_read + 1;
      report "read back: " & l.all;
      deallocate(l);
    end loop;
    file_close(check_file);
    assert lines_read = 3 report "expected 3 lines" severity error;
    read_back;
    tally.done;
    file_open(numbers, "values.bin", read_mode);
    while not endfile(numbers) loop
      read(numbers, number);
      report "value: " & integer'image(number);
    end loop;
    wait;
  end process writer;
end architecture sim;
