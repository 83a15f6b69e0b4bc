-- A RAM core with a debug dump port: on request it writes its contents to a
-- trace file declared in the architecture (justified columns, hex, octal and
-- binary fields), a checker process reopens the file and parses it back with
-- sread, hread, oread and read of integers and times; a summary goes to the
-- standard output with writeline(output, ...).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity dump_ram is
  generic (DUMP_FILE : string; DEPTH : positive := 8);
  port (
    clk, we, dump : in std_logic;
    addr : in natural range 0 to DEPTH - 1;
    d : in std_logic_vector(11 downto 0);
    q : out std_logic_vector(11 downto 0);
    dumped : out boolean := false);
end entity;

architecture model of dump_ram is
  type ram_t is array (0 to DEPTH - 1) of std_logic_vector(11 downto 0);
  signal ram : ram_t := (others => (others => '0'));
  file trace : text open write_mode is DUMP_FILE;
begin
  process (clk)
    variable l : line;
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(addr) <= d;
      end if;
      q <= ram(addr);
      if dump = '1' then
        write(l, string'("# dump at "));
        write(l, now, left, 12);
        writeline(trace, l);
        for i in ram'range loop
          write(l, i, right, 3);
          write(l, ' ');
          hwrite(l, ram(i));
          write(l, ' ');
          owrite(l, ram(i));
          write(l, string'("  "));
          write(l, ram(i));
          writeline(trace, l);
        end loop;
        flush(trace);
        dumped <= true;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant F : string := "core3_ram_dump.txt";
  signal clk : std_logic := '0';
  signal we, dump : std_logic := '0';
  signal addr : natural range 0 to 7 := 0;
  signal d, q : std_logic_vector(11 downto 0) := (others => '0');
  signal dumped : boolean;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  ram : entity work.dump_ram generic map (DUMP_FILE => F) port map (clk, we, dump, addr, d, q, dumped);

  process
    file rd : text;
    variable st : file_open_status;
    variable l, o : line;
    variable word : string(1 to 6);
    variable t : time;
    variable idx : integer;
    variable n : natural;
    variable h, oc, b : std_logic_vector(11 downto 0);
    variable ok : boolean;
    variable sum : natural := 0;
  begin
    for i in 0 to 7 loop
      wait until falling_edge(clk);
      addr <= i;
      d <= std_logic_vector(to_unsigned(i * 511 + 3, 12));
      we <= '1';
    end loop;
    wait until falling_edge(clk);
    we <= '0';
    dump <= '1';
    wait until falling_edge(clk);
    dump <= '0';
    assert dumped;
    file_open(st, rd, F, read_mode);
    assert st = open_ok report "cannot reopen the dump" severity failure;
    readline(rd, l);
    sread(l, word, n);         -- "#"
    sread(l, word, n);         -- "dump"
    assert word(1 to n) = "dump" report "header: " & word severity error;
    sread(l, word, n);         -- "at"
    read(l, t, ok);
    assert ok and n = 2 report "header: " & word severity error;
    while not endfile(rd) loop
      readline(rd, l);
      read(l, idx, ok);
      hread(l, h, ok);
      assert ok severity error;
      oread(l, oc, ok);
      assert ok severity error;
      read(l, b, ok);
      assert ok and h = oc and oc = b report "fields differ at " & integer'image(idx) severity error;
      sum := sum + to_integer(unsigned(h));
    end loop;
    file_close(rd);
    write(o, string'("dump taken at "));
    write(o, t);
    write(o, string'(", checksum "));
    write(o, sum);
    write(o, string'(", last word "));
    hwrite(o, h);
    writeline(output, o);
    assert sum = 511 * 28 + 24 severity error;
    stop <= true;
    wait;
  end process;
end architecture;
