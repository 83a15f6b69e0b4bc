-- Memories as synthesis tools infer them: single and dual port RAMs, a ROM
-- initialised from a file through an impure function, byte enables, 2-D arrays.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package mem_util_pkg is
  type slv_array_t is array (natural range <>) of std_logic_vector;
  type matrix_t is array (natural range <>, natural range <>) of std_logic;
  function to_slv (m : matrix_t; row : natural) return std_logic_vector;
  function bits_for (n : natural) return natural;
end package;

package body mem_util_pkg is
  function to_slv (m : matrix_t; row : natural) return std_logic_vector is
    variable r : std_logic_vector(m'length(2) - 1 downto 0);
  begin
    for c in m'range(2) loop
      r(c - m'low(2)) := m(row, c);
    end loop;
    return r;
  end function;

  function bits_for (n : natural) return natural is
    variable t : natural := n;
    variable b : natural := 0;
  begin
    while t > 0 loop
      t := t / 2;
      b := b + 1;
    end loop;
    if b = 0 then
      return 1;
    end if;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity rom_file is
  generic (
    DEPTH     : positive := 256;
    WIDTH     : positive := 16;
    INIT_FILE : string   := "rom.hex"
  );
  port (
    clk  : in  std_logic;
    addr : in  unsigned;
    dout : out std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of rom_file is
  type rom_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);

  impure function init_rom (fname : string) return rom_t is
    file     f    : text;
    variable l    : line;
    variable r    : rom_t := (others => (others => '0'));
    variable stat : file_open_status;
    variable good : boolean;
  begin
    file_open(stat, f, fname, read_mode);
    if stat /= open_ok then
      report "cannot open " & fname severity warning;
      return r;
    end if;
    for i in rom_t'range loop
      exit when endfile(f);
      readline(f, l);
      hread(l, r(i), good);
      assert good report "bad line " & integer'image(i) severity error;
    end loop;
    file_close(f);
    return r;
  end function;

  signal rom : rom_t := init_rom(INIT_FILE);
  attribute rom_style : string;
  attribute rom_style of rom : signal is "block";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      dout <= rom(to_integer(addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bram_be is
  generic (
    ADDR_W : natural := 10;
    NBYTES : natural := 4
  );
  port (
    clk   : in  std_logic;
    we    : in  std_logic_vector(NBYTES - 1 downto 0);
    addr  : in  std_logic_vector(ADDR_W - 1 downto 0);
    din   : in  std_logic_vector(8 * NBYTES - 1 downto 0);
    dout  : out std_logic_vector(8 * NBYTES - 1 downto 0)
  );
end entity;

architecture rtl of bram_be is
  type word_t is array (0 to NBYTES - 1) of std_logic_vector(7 downto 0);
  type ram_t is array (0 to 2 ** ADDR_W - 1) of word_t;
  signal ram : ram_t;
  signal dout_w : word_t;
begin
  process (clk)
    variable a : natural range 0 to 2 ** ADDR_W - 1;
  begin
    if rising_edge(clk) then
      a := to_integer(unsigned(addr));
      for b in 0 to NBYTES - 1 loop
        if we(b) = '1' then
          ram(a)(b) <= din(8 * b + 7 downto 8 * b);
        end if;
      end loop;
      dout_w <= ram(a);
    end if;
  end process;

  unpack : for b in word_t'range generate
    dout(8 * b + 7 downto 8 * b) <= dout_w(b);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_util_pkg.all;

entity tdp_ram is
  generic (DEPTH : positive := 512; W : positive := 18);
  port (
    clka, clkb : in  std_logic;
    wea, web   : in  std_logic;
    addra      : in  natural range 0 to DEPTH - 1;
    addrb      : in  natural range 0 to DEPTH - 1;
    dia, dib   : in  std_logic_vector(W - 1 downto 0);
    doa, dob   : out std_logic_vector(W - 1 downto 0)
  );
end entity;

architecture rtl of tdp_ram is
  subtype word_t is std_logic_vector(W - 1 downto 0);
  type ram_t is array (0 to DEPTH - 1) of word_t;
  signal mem : ram_t := (0 => (others => '1'), others => (others => '0'));
  signal wa_data, wb_data : word_t;
  constant ADDR_BITS : natural := bits_for(DEPTH - 1);
begin
  porta : process (clka)
  begin
    if rising_edge(clka) then
      doa <= mem(addra);
      if wea = '1' then
        mem(addra) <= dia;
      elsif web = '1' then
        mem(addrb) <= dib;
      end if;
    end if;
  end process;

  portb : process (clkb)
  begin
    if clkb'event and clkb = '1' then
      dob <= mem(addrb);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.mem_util_pkg.all;

entity bitmap_row is
  port (
    row  : in  natural range 0 to 3;
    bits : out std_logic_vector(7 downto 0);
    lanes : out slv_array_t(0 to 1)(3 downto 0)
  );
end entity;

architecture rtl of bitmap_row is
  constant GLYPH : matrix_t(0 to 3, 0 to 7) := (
    "00111100",
    "01000010",
    "01111110",
    "01000010");
begin
  bits  <= to_slv(GLYPH, row);
  lanes <= (0 => to_slv(GLYPH, row)(7 downto 4), 1 => to_slv(GLYPH, row)(3 downto 0));
end architecture;
