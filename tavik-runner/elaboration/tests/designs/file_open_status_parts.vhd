use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type rec is record
    st : file_open_status;
    n : integer;
  end record;
  type st_arr is array (1 to 2) of file_open_status;
  type rec_arr is array (natural range <>) of rec;

  procedure open_into(variable st : out file_open_status; file f : text; name : string) is
  begin
    file_open(st, f, name, read_mode);
  end procedure;
begin
  process
    file f : text;
    variable r : rec;
    variable a : st_arr;
    variable ra : rec_arr(0 to 1);
    variable i : integer := 2;
    variable st : file_open_status;
  begin
    file_open(r.st, f, "no_such_file.txt", read_mode);
    report "record field " & file_open_status'image(r.st);
    file_open(a(i), f, "status_out.txt", write_mode);
    report "array element " & file_open_status'image(a(i));
    file_open(ra(1).st, f, "status_out.txt", write_mode);
    report "element field " & file_open_status'image(ra(1).st);
    file_close(f);
    file_open(ra(0).st, f, "status_out.txt", read_mode);
    report "element field " & file_open_status'image(ra(0).st) & " " & file_open_status'image(ra(1).st);
    file_close(f);
    open_into(st, f, "no_such_file.txt");
    report "formal " & file_open_status'image(st);
    wait;
  end process;
end architecture;
