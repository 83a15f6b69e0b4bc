library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package rom_pkg is
  type rom_t is array (0 to 7) of std_logic_vector(15 downto 0);
  impure function write_image(name : string) return string;
  impure function load_rom(name : string) return rom_t;
end package;

package body rom_pkg is
  impure function write_image(name : string) return string is
    file f     : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("00FF"));
    writeline(f, l);
    write(l, string'("12G4"));
    writeline(f, l);
    return name;
  end function;

  impure function load_rom(name : string) return rom_t is
    file f       : text;
    variable st  : file_open_status;
    variable l   : line;
    variable rom : rom_t := (others => (others => '0'));
    variable i   : natural := 0;
    variable ok  : boolean;
  begin
    file_open(st, f, name, read_mode);
    assert st = open_ok report "cannot open " & name severity failure;
    while not endfile(f) loop
      readline(f, l);
      hread(l, rom(i), ok);
      assert ok report "bad hex word on line " & integer'image(i + 1) & " of " & name severity failure;
      i := i + 1;
    end loop;
    return rom;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.rom_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant NAME : string := write_image("bad.hex");
  constant ROM  : rom_t := load_rom(NAME);
begin
  process
  begin
    report "rom(0) = " & to_hstring(ROM(0));
    wait;
  end process;
end architecture;
