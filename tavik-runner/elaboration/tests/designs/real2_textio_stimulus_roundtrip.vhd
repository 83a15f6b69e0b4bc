-- A test bench that first writes a stimulus file (hex and octal words, times, reals, justified
-- columns), then reads it back line by line until end of file and drives a small accumulator with it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;

entity accumulator is
  port (
    clk : in std_logic;
    load : in std_logic;
    din : in std_logic_vector(15 downto 0);
    acc : out unsigned(19 downto 0)
  );
end entity accumulator;

architecture rtl of accumulator is
  signal sum : unsigned(19 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        sum <= resize(unsigned(din), 20);
      else
        sum <= sum + unsigned(din);
      end if;
    end if;
  end process;
  acc <= sum;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;

entity tb is
end entity tb;

architecture bench of tb is
  constant FILE_NAME : string := "stimulus.txt";
  signal clk : std_logic := '0';
  signal load : std_logic := '0';
  signal din : std_logic_vector(15 downto 0) := (others => '0');
  signal acc : unsigned(19 downto 0);
  signal written : boolean := false;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  dut : entity work.accumulator port map (clk => clk, load => load, din => din, acc => acc);

  writer : process
    file f : text;
    variable l : line;
    variable status : file_open_status;
  begin
    file_open(status, f, FILE_NAME, write_mode);
    assert status = open_ok report "cannot create " & FILE_NAME severity failure;
    write(l, string'("# load word     octal   delay      gain"));
    writeline(f, l);
    for i in 0 to 5 loop
      write(l, i mod 3 = 0, right, 6);
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned(16#1234# * (i + 1) mod 65536, 16)));
      write(l, string'("  "));
      owrite(l, std_logic_vector(to_unsigned(8 * i + 7, 6)));
      write(l, string'("  "));
      write(l, (i + 1) * 2.5 ns, left, 10, ns);
      write(l, real(i) * 0.125 + 1.0, right, 8, 3);
      writeline(f, l);
    end loop;
    write(l, string'(""));
    writeline(f, l);
    file_close(f);
    written <= true;
    wait;
  end process writer;

  reader : process
    file f : text;
    variable l : line;
    variable do_load : boolean;
    variable word : std_logic_vector(15 downto 0);
    variable oct : std_logic_vector(5 downto 0);
    variable delay : time;
    variable gain : real;
    variable good : boolean;
    variable lines, blanks : natural := 0;
    variable ch : character;
  begin
    wait until written;
    file_open(f, FILE_NAME, read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      if l'length = 0 then
        blanks := blanks + 1;
        next;
      end if;
      if l(l'left) = '#' then
        report "header: " & l.all;
        next;
      end if;
      read(l, do_load, good);
      assert good report "bad boolean on line " & integer'image(lines) severity error;
      hread(l, word, good);
      assert good report "bad hex on line " & integer'image(lines) severity error;
      oread(l, oct);
      read(l, delay);
      read(l, gain);
      wait until falling_edge(clk);
      load <= '1' when do_load else '0';
      din <= word;
      wait until rising_edge(clk);
      wait for delay;
      report "line " & integer'image(lines) & ": load=" & boolean'image(do_load) & " word=" & to_hstring(word)
        & " oct=" & to_ostring(oct) & " delay=" & time'image(delay) & " gain=" & real'image(gain)
        & " acc=" & to_hstring(acc);
    end loop;
    file_close(f);
    report "read " & integer'image(lines) & " lines, " & integer'image(blanks) & " blank";

    -- the text of one line as written, column by column
    file_open(f, FILE_NAME, read_mode);
    readline(f, l);
    readline(f, l);
    report "first data line: [" & l.all & "] length " & integer'image(l'length);
    read(l, ch);
    report "first character '" & ch & "'";
    deallocate(l);
    file_close(f);
    finished <= true;
    wait;
  end process reader;
end architecture bench;
