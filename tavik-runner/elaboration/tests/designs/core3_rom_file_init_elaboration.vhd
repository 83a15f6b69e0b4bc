-- A ROM and a RAM initialised at elaboration by impure functions that read a
-- text image with readline/hread and read: the bench's own declarative part
-- writes the images first (an impure function called for a constant), so the
-- files exist before the memories below it are elaborated.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package mem_pkg is
  function clog2(n : positive) return natural;
  type word_array is array (natural range <>) of std_logic_vector;
end package;

package body mem_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.mem_pkg.all;

entity image_rom is
  generic (INIT_FILE : string; DEPTH : positive; WIDTH : positive);
  port (
    clk  : in std_logic;
    addr : in std_logic_vector(clog2(DEPTH) - 1 downto 0);
    q    : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of image_rom is
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  type rom_t is array (0 to DEPTH - 1) of word_t;

  impure function init_rom(name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable r : rom_t := (others => (others => '0'));
    variable i : natural := 0;
    variable ok : boolean;
  begin
    while not endfile(f) and i < DEPTH loop
      readline(f, l);
      next when l'length = 0;
      next when l(l'left) = '-';
      hread(l, r(i), ok);
      assert ok report name & ": bad word at entry " & integer'image(i) severity error;
      i := i + 1;
    end loop;
    return r;
  end function;

  constant ROM : rom_t := init_rom(INIT_FILE);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= ROM(to_integer(unsigned(addr)));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.mem_pkg.all;

entity init_ram is
  generic (INIT_FILE : string; DEPTH : positive);
  port (
    clk  : in std_logic;
    we   : in std_logic;
    addr : in unsigned(clog2(DEPTH) - 1 downto 0);
    d    : in std_logic_vector(7 downto 0);
    q    : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of init_ram is
  type ram_t is array (0 to DEPTH - 1) of std_logic_vector(7 downto 0);

  -- binary words, several to a line
  impure function load(name : string) return ram_t is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable r : ram_t := (others => x"EE");
    variable i : natural := 0;
    variable good : boolean;
    variable w : bit_vector(7 downto 0);
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "no image " & name & ", RAM left at EE" severity warning;
      return r;
    end if;
    while not endfile(f) loop
      readline(f, l);
      loop
        read(l, w, good);
        exit when not good or i = DEPTH;
        r(i) := to_stdlogicvector(w);
        i := i + 1;
      end loop;
    end loop;
    file_close(f);
    return r;
  end function;

  signal ram : ram_t := load(INIT_FILE);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(to_integer(addr)) <= d;
      end if;
      q <= ram(to_integer(addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant HEX_NAME : string := "core3_rom.hex";
  constant BIN_NAME : string := "core3_ram.bin";

  function entry(i : natural) return unsigned is
  begin
    return to_unsigned((i * 37 + 11) mod 4096, 12);
  end function;

  impure function write_images return boolean is
    file h : text open write_mode is HEX_NAME;
    file b : text open write_mode is BIN_NAME;
    variable l : line;
  begin
    write(l, string'("-- 12-bit image"));
    writeline(h, l);
    for i in 0 to 19 loop
      hwrite(l, std_logic_vector(entry(i)));
      writeline(h, l);
      if i = 9 then
        writeline(h, l);  -- blank line in the middle
      end if;
    end loop;
    for i in 0 to 5 loop
      for j in 0 to 1 loop
        write(l, to_bitvector(std_logic_vector(to_unsigned(i * 2 + j + 100, 8))));
        write(l, ' ');
      end loop;
      writeline(b, l);
    end loop;
    return true;
  end function;

  constant IMAGES_WRITTEN : boolean := write_images;

  signal clk : std_logic := '0';
  signal raddr : std_logic_vector(4 downto 0) := (others => '0');
  signal rq : std_logic_vector(11 downto 0);
  signal we : std_logic := '0';
  signal maddr : unsigned(3 downto 0) := (others => '0');
  signal md, mq, mq2 : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  rom : entity work.image_rom
    generic map (INIT_FILE => HEX_NAME, DEPTH => 24, WIDTH => 12)
    port map (clk => clk, addr => raddr, q => rq);

  ram : entity work.init_ram
    generic map (INIT_FILE => BIN_NAME, DEPTH => 16)
    port map (clk => clk, we => we, addr => maddr, d => md, q => mq);

  missing : entity work.init_ram
    generic map (INIT_FILE => "core3_absent.bin", DEPTH => 4)
    port map (clk => clk, we => '0', addr => maddr(1 downto 0), d => x"00", q => mq2);

  stim : process
    variable sum : natural := 0;
  begin
    assert IMAGES_WRITTEN;
    for i in 0 to 23 loop
      raddr <= std_logic_vector(to_unsigned(i, 5));
      wait until rising_edge(clk);
      wait for 1 ns;
      if i < 20 then
        assert unsigned(rq) = entry(i)
          report "rom " & integer'image(i) & " = " & to_hstring(rq) severity error;
      else
        assert rq = x"000" report "rom tail " & integer'image(i) severity error;
      end if;
      sum := sum + to_integer(unsigned(rq));
    end loop;
    report "rom checksum " & integer'image(sum);
    for i in 0 to 15 loop
      maddr <= to_unsigned(i, 4);
      wait until rising_edge(clk);
      wait for 1 ns;
      if i < 12 then
        assert to_integer(unsigned(mq)) = i + 100 report "ram " & integer'image(i) severity error;
      else
        assert mq = x"EE" report "ram tail " & integer'image(i) severity error;
      end if;
    end loop;
    assert mq2 = x"EE" report "absent image" severity error;
    -- overwrite one word and read it back
    maddr <= x"3";
    md <= x"5A";
    we <= '1';
    wait until rising_edge(clk);
    we <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    assert mq = x"5A" report "ram write" severity error;
    report "ram word 3 now " & to_hstring(mq) & ", word 2 was " & integer'image(102);
    done <= true;
    wait;
  end process;
end architecture;
