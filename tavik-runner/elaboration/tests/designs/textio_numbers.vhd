use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
    variable n : integer;
    variable sum : integer := 0;
    variable ok : boolean;
  begin
    file_open(f, "numbers.txt", write_mode);
    for i in 1 to 5 loop
      write(l, i * i);
      write(l, ' ');
      write(l, i);
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(f, "numbers.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, n, ok);
      sum := sum + n;
    end loop;
    file_close(f);
    write(l, string'("sum = "));
    write(l, sum);
    writeline(output, l);
    report "sum is " & integer'image(sum);
    wait;
  end process;
end architecture;
