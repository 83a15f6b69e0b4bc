library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;


library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package rom_pkg is
  type rom_t is array (0 to 7) of std_logic_vector(7 downto 0);
  impure function make_file(name : string) return boolean;
  impure function load(name : string) return rom_t;
end package;
package body rom_pkg is
  impure function make_file(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    for i in 0 to 5 loop
      hwrite(l, std_logic_vector(to_unsigned(i * 29 + 3, 8)));
      writeline(f, l);
    end loop;
    return true;
  end function;
  impure function load(name : string) return rom_t is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable r : rom_t := (others => x"EE");
    variable i : natural := 0;
    variable ok : boolean;
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "cannot open " & name & ": " & file_open_status'image(st) severity warning;
      return r;
    end if;
    while not endfile(f) and i <= r'high loop
      readline(f, l);
      hread(l, r(i), ok);
      i := i + 1;
    end loop;
    file_close(f);
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rom_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant made : boolean := make_file("rom_c.hex");
  constant rom : rom_t := load("rom_c.hex");
  constant missing : rom_t := load("no_such_rom_c.hex");
  signal addr : natural range 0 to 7 := 0;
  signal data : std_logic_vector(7 downto 0);
begin
  data <= rom(addr);
  process
  begin
    report "made " & boolean'image(made) & " missing(0) " & to_hstring(missing(0));
    for a in 0 to 7 loop
      addr <= a;
      wait for 1 ns;
      report "rom(" & integer'image(a) & ") = " & to_hstring(data);
    end loop;
    wait;
  end process;
end architecture;
