library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package hexgen is
  constant HEX_FILE : string := "boot.hex";
  impure function write_hex(name : string) return natural;
  constant WORDS_WRITTEN : natural := write_hex(HEX_FILE);
end package;
package body hexgen is
  impure function write_hex(name : string) return natural is
    file f : text open write_mode is name;
    variable l : line;
    variable n : natural := 0;
  begin
    for i in 0 to 9 loop
      hwrite(l, std_logic_vector(to_unsigned(i * 16#01010101# + 16#10#, 32)));
      if i mod 3 = 0 then
        write(l, string'("   -- comment"));
      end if;
      writeline(f, l);
      n := n + 1;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.hexgen.all;
entity boot_rom is
  generic (DEPTH : positive := 16; INIT_FILE : string := HEX_FILE);
  port (addr : in unsigned(3 downto 0); data : out std_logic_vector(31 downto 0));
end;
architecture rtl of boot_rom is
  type rom_t is array (0 to DEPTH - 1) of std_logic_vector(31 downto 0);
  impure function load(name : string) return rom_t is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable r : rom_t := (others => (others => '0'));
    variable i : natural := 0;
    variable good : boolean;
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "no " & name & ": " & file_open_status'image(st) severity warning;
      return r;
    end if;
    while not endfile(f) and i < DEPTH loop
      readline(f, l);
      hread(l, r(i), good);
      assert good report "bad word at " & integer'image(i) severity error;
      i := i + 1;
    end loop;
    file_close(f);
    report "loaded " & integer'image(i) & " of " & integer'image(WORDS_WRITTEN) & " words from " & name;
    return r;
  end function;
  constant ROM : rom_t := load(INIT_FILE);
begin
  data <= ROM(to_integer(addr));
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal addr : unsigned(3 downto 0) := x"0";
  signal data, data2 : std_logic_vector(31 downto 0);
begin
  rom : entity work.boot_rom port map (addr, data);
  rom2 : entity work.boot_rom generic map (INIT_FILE => "missing.hex") port map (addr, data2);
  process begin
    for i in 0 to 11 loop
      addr <= to_unsigned(i, 4);
      wait for 1 ns;
      report integer'image(i) & ": " & to_hstring(data) & " " & to_hstring(data2);
    end loop;
    wait;
  end process;
end;
