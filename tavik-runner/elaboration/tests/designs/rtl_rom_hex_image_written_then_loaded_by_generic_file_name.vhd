library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity rom_sync is
  generic (
    INIT_FILE : string := "rom.hex";
    AW        : positive := 4;
    DW        : positive := 8);
  port (
    clk  : in  std_logic;
    addr : in  std_logic_vector(AW - 1 downto 0);
    q    : out std_logic_vector(DW - 1 downto 0));
end entity;

architecture rtl of rom_sync is
  type rom_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);

  impure function init_rom(name : string) return rom_t is
    file f       : text open read_mode is name;
    variable l   : line;
    variable v   : std_logic_vector(DW - 1 downto 0);
    variable r   : rom_t := (others => (others => '0'));
    variable i   : natural := 0;
  begin
    while not endfile(f) and i < r'length loop
      readline(f, l);
      next when l'length = 0 or l(l'left) = '#';
      hread(l, v);
      r(i) := v;
      i := i + 1;
    end loop;
    file_close(f);
    return r;
  end function;

  constant rom : rom_t := init_rom(INIT_FILE);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= rom(to_integer(unsigned(addr)));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (FNAME : string := "rom.hex"; SEED : natural := 7);
end entity;

architecture sim of tb is
  -- The data file is written here, before the ROM's own constant reads it.
  impure function write_file(name : string; seed : natural) return boolean is
    file f     : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("# rom image"));
    writeline(f, l);
    for i in 0 to 15 loop
      hwrite(l, std_logic_vector(to_unsigned((i * seed + 3) mod 256, 8)));
      writeline(f, l);
      if i = 7 then
        writeline(f, l);  -- an empty line
      end if;
    end loop;
    file_close(f);
    return true;
  end function;
  constant written : boolean := write_file(FNAME, SEED);

  signal clk  : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := (others => '0');
  signal q    : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.rom_sync
    generic map (INIT_FILE => FNAME)
    port map (clk => clk, addr => addr, q => q);

  process
    variable errors : natural := 0;
  begin
    for i in 0 to 15 loop
      addr <= std_logic_vector(to_unsigned(i, 4));
      wait until rising_edge(clk);
      wait for 1 ns;
      if to_integer(unsigned(q)) /= (i * SEED + 3) mod 256 then
        report "mismatch at " & integer'image(i) & ": " & to_hstring(q) severity error;
        errors := errors + 1;
      end if;
    end loop;
    report "rom checked, last word " & to_hstring(q) & ", errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
