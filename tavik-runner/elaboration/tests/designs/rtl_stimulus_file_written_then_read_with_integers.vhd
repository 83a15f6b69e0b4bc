library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : std_logic_vector(7 downto 0);
  signal y : std_logic_vector(8 downto 0);
begin
  y <= ('0' & a) + b;

  process
    file stim : text;
    file results : text;
    variable l, o : line;
    variable x, z : integer;
    variable op : character;
    variable ok : boolean;
    variable lines_read : natural := 0;
  begin
    file_open(stim, "rtl_stim_vectors.txt", write_mode);
    write(l, string'("# a b expected"));
    writeline(stim, l);
    for i in 0 to 5 loop
      write(l, i * 41 mod 256, right, 4);
      write(l, ' ');
      write(l, (i * 97 + 13) mod 256);
      write(l, string'("  "));
      write(l, (i * 41 mod 256) + (i * 97 + 13) mod 256);
      writeline(stim, l);
    end loop;
    write(l, string'("bad line"));
    writeline(stim, l);
    file_close(stim);

    file_open(stim, "rtl_stim_vectors.txt", read_mode);
    file_open(results, "rtl_stim_results.txt", write_mode);
    while not endfile(stim) loop
      readline(stim, l);
      lines_read := lines_read + 1;
      if l'length > 0 and l(l'left) = '#' then
        next;
      end if;
      read(l, x, ok);
      if not ok then
        report "line " & integer'image(lines_read) & " has no number: " & l.all severity warning;
        next;
      end if;
      read(l, z);
      a <= conv_std_logic_vector(x, 8);
      b <= conv_std_logic_vector(z, 8);
      wait for 10 ns;
      read(l, z);
      write(o, now, right, 8);
      write(o, string'(" y="));
      hwrite(o, "000" & y);
      write(o, string'(" "));
      write(o, conv_integer(y) = z);
      writeline(results, o);
    end loop;
    file_close(stim);
    file_close(results);

    file_open(results, "rtl_stim_results.txt", read_mode);
    while not endfile(results) loop
      readline(results, l);
      report "result: " & l.all;
    end loop;
    file_close(results);
    wait;
  end process;
end architecture;
