library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable found : integer := -1;
    type grid_t is array (0 to 3, 0 to 3) of integer;
    constant grid : grid_t := ((1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12), (13, 14, 15, 16));
  begin
    file_open(st, f, "leg_no_such_stimulus.txt", read_mode);
    report "open of a missing file: " & file_open_status'image(st);
    if st /= open_ok then
      report "no stimulus file, using defaults" severity warning;
    end if;
    file_open(st, f, "leg_stimulus_out.txt", write_mode);
    report "open for writing: " & file_open_status'image(st);
    file_open(st, f, "leg_stimulus_out.txt", write_mode);
    report "second open of an open file: " & file_open_status'image(st);
    write(l, string'("x"));
    writeline(f, l);
    file_close(f);
    outer : for r in grid'range(1) loop
      inner : for c in grid'range(2) loop
        next outer when grid(r, c) mod 5 = 0;
        if grid(r, c) = 11 then
          found := r * 10 + c;
          exit outer;
        end if;
      end loop inner;
    end loop outer;
    report "found 11 at " & integer'image(found) & " std_logic'val(3) " & std_logic'image(std_logic'val(3))
      & " pos of H " & integer'image(std_logic'pos('H')) & " char " & character'image(character'val(65));
    wait;
  end process;
end architecture;
