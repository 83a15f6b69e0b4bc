-- std_logic_textio reads and writes of std_logic_vector with all nine
-- values, hread/hwrite of widths that are multiples of four, read with a
-- good flag on malformed fields, from a file the bench writes first.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture test of tb is
begin
  process
    file f : text;
    variable l : line;
    variable v8 : std_logic_vector(7 downto 0);
    variable v12 : std_logic_vector(11 downto 0);
    variable v4 : std_logic_vector(0 to 3);
    variable bit1 : std_logic;
    variable ok : boolean;
    variable lineno : natural := 0;
  begin
    file_open(f, "tokens.txt", write_mode);
    write(l, std_logic_vector'("UX01ZWLH"));
    write(l, string'("  "));
    write(l, std_logic_vector'("-0-1"));
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"A5C"));
    write(l, ' ');
    hwrite(l, std_logic_vector'(x"3F"), right, 6);
    writeline(f, l);
    write(l, string'("10102 1111"));
    writeline(f, l);
    write(l, string'("h 0110"));
    writeline(f, l);
    write(l, string'("   1"));
    writeline(f, l);
    file_close(f);

    file_open(f, "tokens.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      case lineno is
        when 1 =>
          read(l, v8);
          read(l, v4);
          report "line 1: " & to_string(v8) & " and " & to_string(v4)
            & ", v8(3)=" & std_logic'image(v8(3));
        when 2 =>
          hread(l, v12, ok);
          report "line 2 hex 12 bits ok=" & boolean'image(ok) & " " & to_hstring(v12);
          hread(l, v8, ok);
          report "line 2 hex 8 bits ok=" & boolean'image(ok) & " " & to_string(v8);
        when 3 =>
          read(l, v4, ok);
          report "line 3 first field ok=" & boolean'image(ok) & " " & to_string(v4);
        when 4 =>
          read(l, bit1, ok);
          report "line 4 letter h read as std_logic ok=" & boolean'image(ok);
        when others =>
          read(l, bit1);
          report "line " & integer'image(lineno) & " after spaces " & std_logic'image(bit1);
      end case;
    end loop;
    file_close(f);
    write(l, string'("written back: "));
    write(l, v8);
    write(l, ' ');
    hwrite(l, v12);
    write(l, ' ');
    write(l, bit1, left, 3);
    write(l, '|');
    writeline(output, l);
    wait;
  end process;
end test;
