-- std_logic_vector and unsigned values written with HWRITE, OWRITE, WRITE and BWRITE and read back with
-- HREAD, OREAD, READ and BREAD of std_logic_1164 and numeric_std; the sum of what was read.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l, m : line;
    variable v16 : std_logic_vector(15 downto 0);
    variable v12 : std_logic_vector(11 downto 0);
    variable u8 : unsigned(7 downto 0);
    variable b8 : std_logic_vector(7 downto 0);
    variable good : boolean;
    variable sum : integer := 0;
  begin
    file_open(f, "vectors.txt", write_mode);
    for i in 1 to N loop
      v16 := std_logic_vector(to_unsigned(i * 331 mod 65536, 16));
      hwrite(l, v16);
      write(l, ' ');
      owrite(l, v16(11 downto 0));
      write(l, ' ');
      write(l, std_logic_vector(to_unsigned((i * 7) mod 256, 8)));
      write(l, ' ');
      bwrite(l, to_unsigned((i * 13) mod 256, 8));
      writeline(f, l);
    end loop;
    write(l, string'("FZ_0X 7777 1010UX10 g"));
    writeline(f, l);
    file_close(f);
    file_open(f, "vectors.txt", read_mode);
    for i in 1 to N loop
      readline(f, l);
      hread(l, v16);
      oread(l, v12);
      read(l, b8);
      bread(l, u8);
      sum := (sum + to_integer(unsigned(v16)) + to_integer(unsigned(v12)) + to_integer(unsigned(b8)) + to_integer(u8))
             mod 1000003;
    end loop;
    readline(f, l);
    hread(l, v16, good);
    write(m, boolean'image(good) & " " & to_string(v16));
    writeline(output, m);
    deallocate(l);
    l := new string'(" 7777 1010UX10 g");
    oread(l, v12, good);
    write(m, boolean'image(good) & " " & to_string(v12));
    writeline(output, m);
    read(l, b8, good);
    write(m, boolean'image(good) & " " & to_string(b8) & " [" & l.all & "]");
    writeline(output, m);
    file_close(f);
    write(m, string'("sum ") & integer'image(sum));
    writeline(output, m);
    wait;
  end process;
end architecture;
