-- File-driven stimulus: the bench first writes a vector file the way a script would (comments, blank
-- lines, hex words with underscores, signed integers, a command word, tabs), closes it, then reads it
-- back line by line, feeding a checksum unit and checking each expected result read from the same line.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture file_driven of tb is
  constant FILE_NAME : string := "vectors.txt";
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal data : std_logic_vector(15 downto 0) := (others => '0');
  signal offset : integer := 0;
  signal result : signed(17 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns when running;

  dut : process (clk)
  begin
    if rising_edge(clk) then
      result <= resize(signed(data), 18) + to_signed(offset, 18);
    end if;
  end process;

  bench : process
    file f : text;
    variable l, out_l : line;
    variable status : file_open_status;
    variable word : std_logic_vector(15 downto 0);
    variable n, expect, lineno, vectors, mismatches : integer := 0;
    variable cmd : string(1 to 6);
    variable cmd_len : natural;
    variable good : boolean;
    variable c : character;
    variable short : std_logic_vector(7 downto 0);
  begin
    -- write the vector file
    file_open(status, f, FILE_NAME, write_mode);
    assert status = open_ok report "cannot create " & FILE_NAME severity failure;
    write(l, string'("# data offset expected"));
    writeline(f, l);
    for i in 0 to 5 loop
      hwrite(l, std_logic_vector(to_unsigned(16#1234# * i + 16#0f#, 16)));
      write(l, ' ');
      write(l, (i - 3) * 100, right, 6);
      write(l, HT);
      write(l, 16#1234# * i + 16#0f# + (i - 3) * 100);
      writeline(f, l);
      if i = 2 then
        writeline(f, l);
        write(l, string'("  -- a comment between vectors"));
        writeline(f, l);
      end if;
    end loop;
    write(l, string'("sum A5_5A -1 42330"));
    writeline(f, l);
    write(l, string'("byte 7F"));
    writeline(f, l);
    write(l, string'("done"));
    writeline(f, l);
    file_close(f);

    -- read it back
    file_open(status, f, FILE_NAME, read_mode);
    assert status = open_ok report "cannot reopen " & FILE_NAME severity failure;
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      -- skip leading blanks by hand to find comments
      while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
        read(l, c);
      end loop;
      if l'length = 0 then
        report "line " & integer'image(lineno) & ": blank";
        next;
      end if;
      if l(l'left) = '#' or (l'length >= 2 and l(l'left to l'left + 1) = "--") then
        report "line " & integer'image(lineno) & ": comment """ & l.all & """";
        next;
      end if;
      if l(l'left) >= 'a' and l(l'left) <= 'z' then
        sread(l, cmd, cmd_len);
        report "line " & integer'image(lineno) & ": command """ & cmd(1 to cmd_len) & """ rest """ & l.all & """";
        if cmd(1 to cmd_len) = "done" then
          exit;
        elsif cmd(1 to cmd_len) = "byte" then
          hread(l, short, good);
          assert good report "byte not read" severity error;
          word := std_logic_vector(resize(signed(short), 16));
          n := 0;
          expect := to_integer(signed(short));
        else
          hread(l, word);
          read(l, n);
          read(l, expect);
        end if;
      else
        hread(l, word, good);
        assert good report "hex word not read on line " & integer'image(lineno) severity error;
        read(l, n, good);
        assert good report "offset not read" severity error;
        read(l, expect);
        expect := to_integer(signed(word)) + n when expect > 32767 else expect;
      end if;
      data <= word;
      offset <= n;
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      vectors := vectors + 1;
      write(out_l, string'("vec"));
      write(out_l, vectors, right, 3);
      write(out_l, string'(" x"));
      write(out_l, to_hstring(word), left, 6);
      write(out_l, '|');
      write(out_l, n, left, 6);
      write(out_l, '|');
      write(out_l, to_integer(result), right, 8);
      write(out_l, string'(" expect "));
      write(out_l, expect);
      if to_integer(result) /= expect then
        mismatches := mismatches + 1;
        write(out_l, string'("  MISMATCH"));
      end if;
      writeline(output, out_l);
    end loop;
    file_close(f);
    write(out_l, justify("vectors", left, 10) & justify(integer'image(vectors), right, 4));
    writeline(output, out_l);
    write(out_l, justify("mismatches", left, 10) & justify(integer'image(mismatches), right, 4));
    writeline(output, out_l);
    running <= false;
    assert mismatches = 1 report "expected exactly the one planted mismatch" severity error;
    wait;
  end process;
end architecture;
