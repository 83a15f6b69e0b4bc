-- A memory model loaded from a hex text file: the bench writes the file with
-- TEXTIO at time 0 (hwrite, comments and blank lines included), then pulses
-- load; the memory reads it back with readline/hread, skipping comments,
-- and reports a malformed line without stopping.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity hex_memory is
  generic (FILE_NAME : string; DEPTH : positive; W : positive);
  port (
    load : in boolean;
    addr : in natural range 0 to DEPTH - 1;
    data : out std_logic_vector(W - 1 downto 0);
    words_loaded : out natural);
end entity;

architecture model of hex_memory is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(W - 1 downto 0);
  signal mem : mem_t := (others => (others => 'U'));
begin
  data <= mem(addr);

  loader : process
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable word : std_logic_vector(W - 1 downto 0);
    variable good : boolean;
    variable a : natural;
    variable lineno : natural;
    variable contents : mem_t;
  begin
    wait until load;
    file_open(status, f, FILE_NAME, read_mode);
    assert status = open_ok report "cannot open " & FILE_NAME severity failure;
    a := 0;
    lineno := 0;
    contents := (others => (others => '0'));
    while not endfile(f) and a < DEPTH loop
      readline(f, l);
      lineno := lineno + 1;
      if l'length = 0 or l(l'left) = '#' then
        next;
      end if;
      if l(l'left) = '@' then
        -- address record: @hex
        read(l, l(l'left));  -- drop the marker by reading it
        hread(l, word, good);
        a := to_integer(unsigned(word));
        next;
      end if;
      hread(l, word, good);
      if not good then
        report FILE_NAME & ":" & integer'image(lineno) & ": not a hex word" severity warning;
        next;
      end if;
      contents(a) := word;
      a := a + 1;
    end loop;
    file_close(f);
    mem <= contents;
    words_loaded <= a;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant NAME : string := "rom_image.hex";
  signal load : boolean := false;
  signal addr : natural range 0 to 31 := 0;
  signal data : std_logic_vector(15 downto 0);
  signal count : natural;
begin
  mem : entity work.hex_memory generic map (FILE_NAME => NAME, DEPTH => 32, W => 16)
    port map (load, addr, data, count);

  process
    file f : text;
    variable l : line;
    variable sum : unsigned(15 downto 0) := (others => '0');
  begin
    file_open(f, NAME, write_mode);
    write(l, string'("# generated image"));
    writeline(f, l);
    for i in 0 to 9 loop
      hwrite(l, std_logic_vector(to_unsigned(i * i * 97 + 5, 16)));
      writeline(f, l);
    end loop;
    writeline(f, l);  -- an empty line
    write(l, string'("zz12"));
    writeline(f, l);
    write(l, string'("@0014"));
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"BEEF"));
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"CAFE"));
    writeline(f, l);
    file_close(f);
    load <= true;
    wait until count'transaction'event;
    report "loaded up to address " & integer'image(count);
    for i in 0 to 21 loop
      addr <= i;
      wait for 1 ns;
      sum := sum + unsigned(data);
      if i < 10 then
        assert unsigned(data) = i * i * 97 + 5 report "word " & integer'image(i) severity error;
      end if;
    end loop;
    report "word 21 " & to_hstring(data) & ", checksum "
      & to_hstring(sum);
    addr <= 20;
    wait for 1 ns;
    report "word 20 " & to_hstring(data);
    wait;
  end process;
end architecture;
