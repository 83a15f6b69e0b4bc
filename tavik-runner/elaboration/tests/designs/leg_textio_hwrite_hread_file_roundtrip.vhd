library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type rom_t is array (0 to 3) of std_logic_vector(15 downto 0);
  constant rom : rom_t := (x"DEAD", x"BEEF", x"0123", x"F00D");
begin
  process
    file f : text;
    variable l : line;
    variable v : std_logic_vector(15 downto 0);
    variable b : std_logic_vector(3 downto 0);
    variable good : boolean;
    variable n : integer := 0;
  begin
    file_open(f, "leg_hex_dump.txt", write_mode);
    for i in rom'range loop
      hwrite(l, rom(i));
      write(l, string'(" "));
      write(l, rom(i)(3 downto 0));
      writeline(f, l);
    end loop;
    write(l, string'("zz"));
    writeline(f, l);
    file_close(f);

    file_open(f, "leg_hex_dump.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      hread(l, v, good);
      if not good then
        report "line " & integer'image(n) & " is not hex";
      else
        read(l, b);
        report "line " & integer'image(n) & " value " & to_hstring(v) & " low " & to_string(b)
          & " match " & boolean'image(v = rom(n));
      end if;
      n := n + 1;
    end loop;
    file_close(f);
    report "read " & integer'image(n) & " lines";
    wait;
  end process;
end architecture;
