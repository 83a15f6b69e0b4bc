-- An SRAM model is filled by a write burst, dumped to a file in hex with an address column
-- (hwrite, justified integers, a binary column by bwrite), cleared, and reloaded from the dump with
-- hread, bread and sread, including lines with comments and a malformed line the loader skips.
library ieee;
use ieee.std_logic_1164.all;
package sram_pkg is
  type mem_t is array (natural range <>) of std_logic_vector;
end package sram_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.sram_pkg.all;

entity sram is
  generic (ABITS : positive := 4; DBITS : positive := 12);
  port (
    clk, we : in std_logic;
    addr : in unsigned(ABITS - 1 downto 0);
    din : in std_logic_vector(DBITS - 1 downto 0);
    dout : out std_logic_vector(DBITS - 1 downto 0)
  );
end entity sram;

architecture model of sram is
  signal mem : mem_t(0 to 2 ** ABITS - 1)(DBITS - 1 downto 0) := (others => (others => 'U'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(addr)) <= din;
      end if;
      dout <= mem(to_integer(addr));
    end if;
  end process;
end architecture model;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture bench of tb is
  constant DUMP : string := "sram_dump.txt";
  signal clk, we : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal din, dout : std_logic_vector(11 downto 0) := (others => '0');
  signal running : boolean := true;
  alias mem is <<signal .tb.ram.mem : work.sram_pkg.mem_t(0 to 15)(11 downto 0)>>;
begin
  clk <= not clk after 5 ns when running;
  ram : entity work.sram port map (clk, we, addr, din, dout);

  process
    file f : text;
    variable l : line;
    variable word : std_logic_vector(11 downto 0);
    variable bits : bit_vector(3 downto 0);
    variable a : integer;
    variable tag : string(1 to 4);
    variable tag_len : natural;
    variable good : boolean;
    variable loaded, skipped : natural := 0;
  begin
    -- write burst
    for i in 0 to 15 loop
      wait until falling_edge(clk);
      we <= '1';
      addr <= to_unsigned(i, 4);
      din <= std_logic_vector(to_unsigned((i * 291 + 17) mod 4096, 12));
    end loop;
    wait until falling_edge(clk);
    we <= '0';

    -- dump: address right-justified, data in hex, low nibble in binary, a tag
    file_open(f, DUMP, write_mode);
    write(l, string'("-- addr data  low  tag"));
    writeline(f, l);
    for i in 0 to 15 loop
      write(l, i, right, 6);
      write(l, ' ');
      hwrite(l, mem(i), right, 4);
      write(l, ' ');
      bwrite(l, to_bitvector(mem(i)(3 downto 0)));
      write(l, ' ');
      swrite(l, "w" & integer'image(i mod 4));
      writeline(f, l);
      if i = 7 then
        write(l, string'("  junk line"));
        writeline(f, l);
      end if;
    end loop;
    file_close(f);

    file_open(f, DUMP, read_mode);
    readline(f, l);
    report "dump header: " & l.all;
    readline(f, l);
    report "dump line 1: [" & l.all & "]";
    file_close(f);

    -- clear memory through the port, then reload from the file
    for i in 0 to 15 loop
      wait until falling_edge(clk);
      we <= '1';
      addr <= to_unsigned(i, 4);
      din <= (others => '0');
    end loop;
    wait until falling_edge(clk);
    we <= '0';

    file_open(f, DUMP, read_mode);
    while not endfile(f) loop
      readline(f, l);
      if l'length >= 2 and l(l'left to l'left + 1) = "--" then
        next;
      end if;
      read(l, a, good);
      if not good then
        skipped := skipped + 1;
        report "skipping: [" & l.all & "]";
        next;
      end if;
      hread(l, word, good);
      bread(l, bits);
      sread(l, tag, tag_len);
      assert to_bitvector(word(3 downto 0)) = bits report "binary column disagrees at " & integer'image(a) severity error;
      wait until falling_edge(clk);
      we <= '1';
      addr <= to_unsigned(a, 4);
      din <= word;
      loaded := loaded + 1;
      if a mod 5 = 0 then
        report "reload " & integer'image(a) & " = " & to_hstring(word) & " low " & to_string(bits) & " tag "
          & tag(1 to tag_len) & " (" & integer'image(tag_len) & " chars)";
      end if;
    end loop;
    file_close(f);
    wait until falling_edge(clk);
    we <= '0';
    report "loaded " & integer'image(loaded) & ", skipped " & integer'image(skipped);

    for i in 0 to 15 loop
      assert mem(i) = std_logic_vector(to_unsigned((i * 291 + 17) mod 4096, 12))
        report "word " & integer'image(i) & " not restored: " & to_hstring(mem(i)) severity error;
    end loop;
    addr <= x"9";
    wait until falling_edge(clk);
    report "read back 9: " & to_hstring(dout) & " = " & justify(to_hstring(dout), right, 8) & "|"
      & justify("ok", left, 5) & "|";
    running <= false;
    wait;
  end process;
end architecture bench;
