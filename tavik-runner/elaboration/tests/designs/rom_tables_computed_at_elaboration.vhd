-- ROM and LUT constants computed at elaboration, as designs write them: a sine table from math_real, a
-- slicing CRC-32 table from a loop, and a memory image read with TEXTIO from an init file.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity nco is
  generic (DEPTH : positive := 4096; WIDTH : positive := 16; PHASE : natural := 0);
  port (clk : in std_logic; addr : in natural range 0 to DEPTH - 1; q : out signed(WIDTH - 1 downto 0));
end entity;

architecture rtl of nco is
  type rom_t is array (0 to DEPTH - 1) of signed(WIDTH - 1 downto 0);
  function sine_table return rom_t is
    variable t : rom_t;
    constant AMP : real := real(2 ** (WIDTH - 1) - 1);
  begin
    for i in t'range loop
      t(i) := to_signed(integer(round(AMP * sin(MATH_2_PI * real(i + PHASE) / real(DEPTH)))), WIDTH);
    end loop;
    return t;
  end function;
  constant ROM : rom_t := sine_table;
begin
  process (clk) begin
    if rising_edge(clk) then q <= ROM(addr); end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc_slicer is
  generic (SLICES : positive := 8);
  port (clk : in std_logic; d : in std_logic_vector(7 downto 0); crc : out std_logic_vector(31 downto 0));
end entity;

architecture rtl of crc_slicer is
  type table_t is array (0 to SLICES - 1, 0 to 255) of std_logic_vector(31 downto 0);
  function crc_tables return table_t is
    variable t : table_t;
    variable c : std_logic_vector(31 downto 0);
  begin
    for n in 0 to 255 loop
      c := std_logic_vector(to_unsigned(n, 32));
      for k in 0 to 7 loop
        if c(0) = '1' then
          c := x"EDB88320" xor ('0' & c(31 downto 1));
        else
          c := '0' & c(31 downto 1);
        end if;
      end loop;
      t(0, n) := c;
    end loop;
    for s in 1 to SLICES - 1 loop
      for n in 0 to 255 loop
        c := t(s - 1, n);
        t(s, n) := t(0, to_integer(unsigned(c(7 downto 0)))) xor (x"00" & c(31 downto 8));
      end loop;
    end loop;
    return t;
  end function;
  constant TABLES : table_t := crc_tables;
  signal r : std_logic_vector(31 downto 0) := (others => '1');
begin
  crc <= not r;
  process (clk) begin
    if rising_edge(clk) then
      r <= TABLES(0, to_integer(unsigned(r(7 downto 0) xor d))) xor (x"00" & r(31 downto 8));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity init_ram is
  generic (FILE_NAME : string := "ram.hex"; DEPTH : positive := 16384);
  port (clk : in std_logic; addr : in natural range 0 to DEPTH - 1; q : out std_logic_vector(31 downto 0));
end entity;

architecture rtl of init_ram is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(31 downto 0);
  impure function load(name : string) return mem_t is
    file f : text open read_mode is name;
    variable l : line;
    variable m : mem_t := (others => (others => '0'));
    variable i : natural := 0;
    variable good : boolean;
  begin
    while not endfile(f) and i < DEPTH loop
      readline(f, l);
      hread(l, m(i), good);
      assert good report "bad line " & integer'image(i) severity failure;
      i := i + 1;
    end loop;
    return m;
  end function;
  constant MEM : mem_t := load(FILE_NAME);
begin
  process (clk) begin
    if rising_edge(clk) then q <= MEM(addr); end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (CHANNELS : positive := 2; LANES : positive := 2; BANKS : positive := 2);
end entity;

architecture sim of tb is
  constant DEPTH : positive := 512;
  constant RAM_DEPTH : positive := 256;
  type sample_array is array (natural range <>) of signed(15 downto 0);
  type word_array is array (natural range <>) of std_logic_vector(31 downto 0);
  signal clk : std_logic := '0';
  signal addr : natural range 0 to DEPTH - 1 := 0;
  signal raddr : natural range 0 to RAM_DEPTH - 1 := 0;
  signal samples : sample_array(0 to CHANNELS - 1);
  signal crcs : word_array(0 to LANES - 1);
  signal words : word_array(0 to BANKS - 1);
  signal d : std_logic_vector(7 downto 0) := x"00";

  impure function make_file return boolean is
    file f : text open write_mode is "ram.hex";
    variable l : line;
    variable x : unsigned(31 downto 0) := x"12345678";
  begin
    for i in 0 to RAM_DEPTH - 1 loop
      x := (x(30 downto 0) & (x(31) xor x(21) xor x(1) xor x(0)));
      hwrite(l, std_logic_vector(x));
      writeline(f, l);
    end loop;
    return true;
  end function;
  constant MADE : boolean := make_file;
begin
  g_nco : for c in 0 to CHANNELS - 1 generate
    u : entity work.nco generic map (DEPTH => DEPTH, WIDTH => 16, PHASE => c * 64)
      port map (clk => clk, addr => addr, q => samples(c));
  end generate;
  g_crc : for k in 0 to LANES - 1 generate
    u : entity work.crc_slicer generic map (SLICES => 8) port map (clk => clk, d => d, crc => crcs(k));
  end generate;
  g_ram : for b in 0 to BANKS - 1 generate
    u : entity work.init_ram generic map (FILE_NAME => "ram.hex", DEPTH => RAM_DEPTH)
      port map (clk => clk, addr => raddr, q => words(b));
  end generate;

  process
    variable acc : integer := 0;
    variable sum : unsigned(31 downto 0) := (others => '0');
  begin
    for i in 0 to 299 loop
      addr <= (i * 37) mod DEPTH;
      raddr <= (i * 101) mod RAM_DEPTH;
      d <= std_logic_vector(to_unsigned(i mod 256, 8));
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      for c in 0 to CHANNELS - 1 loop acc := acc + to_integer(samples(c)); end loop;
      sum := sum xor unsigned(crcs(LANES - 1)) xor unsigned(words(BANKS - 1));
    end loop;
    report "acc=" & integer'image(acc) & " sum=" & to_hstring(sum) & " made=" & boolean'image(MADE);
    wait;
  end process;
end architecture;
