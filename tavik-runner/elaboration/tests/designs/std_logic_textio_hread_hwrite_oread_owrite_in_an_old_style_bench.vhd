-- std_logic_textio in an old-style bench: hread/hwrite/read/write/oread/owrite on std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use ieee.std_logic_unsigned.all;
use std.textio.all;

entity tb is
end tb;

architecture sim of tb is
begin
  process
    file f : text;
    variable l, o : line;
    variable v8 : std_logic_vector(7 downto 0);
    variable v12 : std_logic_vector(11 downto 0);
    variable v6 : std_logic_vector(5 downto 0);
    variable ok : boolean;
    variable total : std_logic_vector(15 downto 0) := (others => '0');
  begin
    file_open(f, "vec.txt", write_mode);
    write(l, string'("A5 3FC 0110_1001"));
    writeline(f, l);
    write(l, string'("ff 000 UX01ZWLH-"));
    writeline(f, l);
    write(l, string'("1g 123 1111"));
    writeline(f, l);
    write(l, string'("  7e   abc   10101010"));
    writeline(f, l);
    file_close(f);
    file_open(f, "vec.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      hread(l, v8, ok);
      if not ok then
        write(o, string'("bad hex8"));
        writeline(output, o);
        next;
      end if;
      hread(l, v12, ok);
      read(l, v8, ok);
      write(o, string'("v12="));
      hwrite(o, v12);
      write(o, string'(" bin="));
      write(o, v8);
      write(o, string'(" ok="));
      write(o, ok);
      write(o, string'(" oct="));
      owrite(o, v12);
      writeline(output, o);
      if ok then
        total := total + v12 + v8;
      end if;
    end loop;
    file_close(f);
    write(o, string'("total "));
    hwrite(o, total, right, 6);
    writeline(output, o);
    v6 := "101101";
    write(o, string'("h6 "));
    hwrite(o, v6);
    write(o, string'(" o6 "));
    owrite(o, v6);
    writeline(output, o);
    wait;
  end process;
end sim;
