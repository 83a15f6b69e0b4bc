-- Each lane of a generate writes a header to its own file while the design elaborates, then ticks at
-- run time; the bench reads the three files back.
use std.textio.all;
entity lane is generic (ID : natural); end;
architecture a of lane is
  file f : text open write_mode is "lane" & integer'image(ID) & ".txt";
  impure function hdr return natural is
    variable l : line;
  begin
    write(l, string'("lane ") & integer'image(ID) & " header");
    writeline(f, l);
    return ID * 3;
  end function;
  constant K : natural := hdr;
begin
  process
    variable l : line;
  begin
    for i in 1 to 2 loop
      wait for 1 ns;
      write(l, "lane " & integer'image(ID) & " tick " & integer'image(i * K));
      writeline(f, l);
    end loop;
    file_close(f);
    wait;
  end process;
end;
use std.textio.all;
entity tb is end;
architecture t of tb is
begin
  g : for i in 0 to 2 generate
    u : entity work.lane generic map (i);
  end generate;
  process
    file f : text;
    variable l : line;
  begin
    wait for 5 ns;
    for i in 0 to 2 loop
      file_open(f, "lane" & integer'image(i) & ".txt", read_mode);
      while not endfile(f) loop readline(f, l); writeline(output, l); end loop;
      file_close(f);
    end loop;
    wait;
  end process;
end;
