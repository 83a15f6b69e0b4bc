-- Vendor-example memory initialisation: while the design elaborates, one
-- impure function writes a hex file and another reads it back with
-- std_logic_textio hread into the initial value of a ROM signal, indexed
-- with conv_integer and checked word by word by the bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

package rom_files is
  type rom_t is array (0 to 15) of std_logic_vector(15 downto 0);
  impure function make_file (name : string) return boolean;
  impure function load_rom (name : string) return rom_t;
end package;

package body rom_files is
  impure function make_file (name : string) return boolean is
    file f : text;
    variable l : line;
    variable v : std_logic_vector(15 downto 0);
    variable n : natural;
  begin
    file_open(f, name, write_mode);
    for i in 0 to 15 loop
      n := (i * 4099 + 17) mod 65536;
      for b in 0 to 15 loop
        if (n / 2 ** b) mod 2 = 1 then
          v(b) := '1';
        else
          v(b) := '0';
        end if;
      end loop;
      hwrite(l, v);
      writeline(f, l);
    end loop;
    file_close(f);
    return true;
  end function;

  impure function load_rom (name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable r : rom_t := (others => (others => '0'));
    variable i : natural := 0;
  begin
    while not endfile(f) and i <= r'high loop
      readline(f, l);
      hread(l, r(i));
      i := i + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.rom_files.all;

entity rom16 is
  generic (INIT_FILE : string := "rom.hex");
  port (clk : in std_logic;
        addr : in std_logic_vector(3 downto 0);
        data : out std_logic_vector(15 downto 0));
end rom16;

architecture rtl of rom16 is
  constant file_ready : boolean := make_file(INIT_FILE);
  signal rom : rom_t := load_rom(INIT_FILE);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      data <= rom(conv_integer(addr));
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := "0000";
  signal data : std_logic_vector(15 downto 0);
  signal done : boolean := false;
begin
  rom : entity work.rom16 generic map (INIT_FILE => "init_rom.hex") port map (clk, addr, data);
  clk <= not clk after 4 ns when not done;

  process
    variable l : line;
    variable sum : natural := 0;
  begin
    for i in 0 to 15 loop
      addr <= std_logic_vector(to_unsigned(i, 4));
      wait until rising_edge(clk);
      wait for 1 ns;
      assert to_integer(unsigned(data)) = (i * 4099 + 17) mod 65536
        report "word " & integer'image(i) & " is " & to_hstring(data) severity error;
      sum := sum + to_integer(unsigned(data));
      if i mod 4 = 3 then
        write(l, string'("words to "));
        write(l, i);
        write(l, string'(": last "));
        hwrite(l, data);
        writeline(output, l);
      end if;
    end loop;
    report "checksum " & integer'image(sum);
    done <= true;
    wait;
  end process;
end test;
