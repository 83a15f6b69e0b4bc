-- Memory initialisation from files at elaboration, as synthesizable RAM and ROM models do: an impure
-- function writes a hex image and another reads it into the constant of a ROM and the initial value
-- of a RAM signal, with comment lines, short lines padded with zeros, and a generic naming the file.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package mem_init_pkg is
  type mem_t is array (natural range <>) of std_logic_vector(15 downto 0);
  impure function write_image(name : string; words : natural) return boolean;
  impure function load(name : string; depth : positive) return mem_t;
end package;

package body mem_init_pkg is
  impure function write_image(name : string; words : natural) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("// generated image of ") & integer'image(words) & " words");
    writeline(f, l);
    for i in 0 to words - 1 loop
      hwrite(l, std_logic_vector(to_unsigned((i * 4099 + 17) mod 65536, 16)));
      if i mod 3 = 2 then
        write(l, string'("  -- third"));
      end if;
      writeline(f, l);
    end loop;
    return true;
  end function;

  impure function load(name : string; depth : positive) return mem_t is
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable m : mem_t(0 to depth - 1) := (others => (others => '0'));
    variable index : natural := 0;
    variable ok : boolean;
  begin
    file_open(status, f, name, read_mode);
    if status /= open_ok then
      report "memory image " & name & " not found, using zeros" severity warning;
      return m;
    end if;
    while not endfile(f) and index < depth loop
      readline(f, l);
      if l'length >= 2 and l(l'low to l'low + 1) = "//" then
        next;
      end if;
      hread(l, m(index), ok);
      assert ok report "bad line " & integer'image(index) & " in " & name severity error;
      index := index + 1;
    end loop;
    file_close(f);
    report "loaded " & integer'image(index) & " words from " & name;
    return m;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_init_pkg.all;

entity rom is
  generic (image : string; depth : positive := 8);
  port (addr : in natural range 0 to depth - 1; data : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of rom is
  constant made : boolean := write_image(image, 6);
  constant contents : mem_t(0 to depth - 1) := load(image, depth);
begin
  data <= contents(addr);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_init_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal addr : natural range 0 to 7 := 0;
  signal data : std_logic_vector(15 downto 0);
  constant written : boolean := write_image("rom_a.hex", 5);
  signal ram : mem_t(0 to 3) := load("rom_a.hex", 4);
  signal missing : mem_t(0 to 1) := load("no_such_file.hex", 2);
begin
  u_rom : entity work.rom generic map (image => "rom_a.hex") port map (addr => addr, data => data);

  process
  begin
    for i in 0 to 7 loop
      addr <= i;
      wait for 1 ns;
      report "rom(" & integer'image(i) & ") = " & to_hstring(data);
    end loop;
    report "ram " & to_hstring(ram(0)) & " " & to_hstring(ram(3)) & " missing " & to_hstring(missing(1));
    wait;
  end process;
end architecture;
