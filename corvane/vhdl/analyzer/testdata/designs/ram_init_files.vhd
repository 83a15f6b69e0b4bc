-- RAM initialisation from text files, logging through file parameters, and a
-- lookup table of access values: the file handling seen in FPGA code and testbenches.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_textio.all;
use std.textio.all;

package file_util_pkg is
  procedure log (file f : text; msg : string);
  procedure log_value (file f : text; name : string; value : std_logic_vector);
  impure function count_lines (name : string) return natural;
  type line_array_t is array (natural range <>) of line;
  type line_array_ptr_t is access line_array_t;
end package;

package body file_util_pkg is
  procedure log (file f : text; msg : string) is
    variable l : line;
  begin
    write(l, now, right, 12);
    write(l, string'(": "));
    write(l, msg);
    writeline(f, l);
  end procedure;

  procedure log_value (file f : text; name : string; value : std_logic_vector) is
    variable l : line;
  begin
    swrite(l, name & " = ");
    hwrite(l, value);
    writeline(f, l);
  end procedure;

  impure function count_lines (name : string) return natural is
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable n : natural := 0;
  begin
    file_open(status, f, name, read_mode);
    if status /= open_ok then
      return 0;
    end if;
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
    end loop;
    file_close(f);
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity rom_from_file is
  generic (
    ADDR_W    : positive := 8;
    DATA_W    : positive := 16;
    INIT_FILE : string := "rom.hex"
  );
  port (
    clk  : in  std_logic;
    addr : in  unsigned(ADDR_W - 1 downto 0);
    data : out std_logic_vector(DATA_W - 1 downto 0)
  );
end entity;

architecture rtl of rom_from_file is
  type rom_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);

  impure function load (name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable r : rom_t := (others => (others => '0'));
    variable good : boolean;
  begin
    for i in rom_t'range loop
      exit when endfile(f);
      readline(f, l);
      hread(l, r(i), good);
      assert good report INIT_FILE & ": bad line " & integer'image(i + 1) severity warning;
    end loop;
    return r;
  end function;

  constant ROM : rom_t := load(INIT_FILE);
begin
  data <= ROM(to_integer(addr)) when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.file_util_pkg.all;

entity tb_rom is
end entity;

architecture sim of tb_rom is
  signal clk : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal data : std_logic_vector(7 downto 0);
  file log_file : text open write_mode is "tb_rom.log";
begin
  clk <= not clk after 5 ns;

  dut : entity work.rom_from_file
    generic map (ADDR_W => 4, DATA_W => 8, INIT_FILE => "tb_rom.hex")
    port map (clk => clk, addr => addr, data => data);

  process
    variable lines : line_array_ptr_t;
    variable n : natural;
  begin
    n := count_lines("tb_rom.hex");
    lines := new line_array_t(0 to maximum(n, 1) - 1);
    for i in 0 to 15 loop
      addr <= to_unsigned(i, addr'length);
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      log_value(log_file, "rom(" & integer'image(i) & ")", data);
      if i < lines'length then
        lines(i) := new string'(to_hstring(data));
      end if;
    end loop;
    for i in lines'range loop
      if lines(i) /= null then
        log(log_file, "saved " & lines(i).all);
        deallocate(lines(i));
      end if;
    end loop;
    deallocate(lines);
    write(output, "done" & LF);
    log(output, "finished");
    std.env.stop;
    wait;
  end process;
end architecture;
