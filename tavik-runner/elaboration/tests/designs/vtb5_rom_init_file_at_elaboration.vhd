-- A ROM model initialised during elaboration by an impure function that writes its image file and
-- reads it back with textio (the way benches load memory images), reports from elaboration, and a
-- reader process that checks a few words and the checksum computed at elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package rom_pkg is
  type rom_t is array (0 to 15) of std_logic_vector(7 downto 0);
  impure function load_rom(name : string) return rom_t;
  function checksum(r : rom_t) return natural;
end package;

package body rom_pkg is
  impure function load_rom(name : string) return rom_t is
    file f : text;
    variable l : line;
    variable r : rom_t := (others => (others => 'U'));
    variable addr : natural := 0;
    variable word : std_logic_vector(7 downto 0);
    variable ok : boolean;
  begin
    file_open(f, name, write_mode);
    for i in 0 to 11 loop
      hwrite(l, std_logic_vector(to_unsigned((i * 37 + 5) mod 256, 8)));
      writeline(f, l);
    end loop;
    write(l, string'("zz"));
    writeline(f, l);
    file_close(f);
    file_open(f, name, read_mode);
    while not endfile(f) loop
      readline(f, l);
      hread(l, word, ok);
      if ok then
        r(addr) := word;
      else
        report "rom image line " & integer'image(addr + 1) & " is not hex" severity warning;
      end if;
      addr := addr + 1;
    end loop;
    file_close(f);
    report "rom loaded " & integer'image(addr) & " lines from " & name;
    return r;
  end function;

  function checksum(r : rom_t) return natural is
    variable s : natural := 0;
  begin
    for i in r'range loop
      if not is_x(r(i)) then
        s := (s + to_integer(unsigned(r(i)))) mod 65536;
      end if;
    end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rom_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant rom : rom_t := load_rom("rom_image.txt");
  constant sum : natural := checksum(rom);
  signal addr : natural range 0 to 15 := 0;
  signal data : std_logic_vector(7 downto 0);
begin
  data <= rom(addr);

  process
  begin
    report "checksum at elaboration " & integer'image(sum);
    for i in 0 to 15 loop
      addr <= i;
      wait for 1 ns;
      if i mod 4 = 0 or i >= 11 then
        report "rom(" & integer'image(i) & ") = " & to_hstring(data);
      end if;
    end loop;
    wait;
  end process;
end architecture;
