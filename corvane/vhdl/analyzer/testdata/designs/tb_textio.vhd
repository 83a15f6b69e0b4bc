-- Testbench of a small counter: clock generation, stimulus, textio logging, env stop.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb_dut_counter is
  port (clk, rst, en : in std_logic; q : out unsigned(7 downto 0));
end entity;

architecture rtl of tb_dut_counter is
  signal r : unsigned(7 downto 0) := (others => '0');
begin
  r <= (others => '0') when rst = '1' else r + 1 when rising_edge(clk) and en = '1';
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_textio.all;
use std.textio.all;
use std.env.all;

entity tb_counter is
  generic (CLK_PERIOD : time := 10 ns; CYCLES : natural := 40);
end entity tb_counter;

architecture sim of tb_counter is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en  : std_logic := '0';
  signal q   : unsigned(7 downto 0);
  signal done : boolean := false;

  procedure check_equal (actual, expected : unsigned; msg : string := "") is
    variable l : line;
  begin
    if actual /= expected then
      write(l, string'("MISMATCH "));
      write(l, msg);
      write(l, string'(": got "));
      hwrite(l, std_logic_vector(actual));
      write(l, string'(" expected "));
      write(l, to_hstring(expected));
      writeline(output, l);
    end if;
  end procedure;
begin
  clk <= not clk after CLK_PERIOD / 2 when not done else '0';

  dut : entity work.tb_dut_counter port map (clk => clk, rst => rst, en => en, q => q);

  stimulus : process
    variable l : line;
    variable expected : natural := 0;
  begin
    rst <= '1';
    wait for 3 * CLK_PERIOD;
    wait until falling_edge(clk);
    rst <= '0';
    en <= '1';
    for i in 1 to CYCLES loop
      wait until rising_edge(clk);
      wait for 1 ns;
      expected := (expected + 1) mod 256;
      check_equal(q, to_unsigned(expected, q'length), "cycle " & integer'image(i));
      assert q = expected
        report "counter is " & to_string(q) & ", expected " & natural'image(expected)
        severity error;
    end loop;
    en <= '0';
    wait for 5 * CLK_PERIOD;
    assert q = to_unsigned(CYCLES mod 256, 8) report "counter moved while disabled" severity warning;
    write(l, string'("time "));
    write(l, now, right, 12, ns);
    write(l, string'(" value "));
    write(l, to_integer(q));
    write(l, ' ');
    write(l, std_logic_vector(q));
    write(l, string'(" hex "));
    write(l, to_hstring(q));
    writeline(output, l);
    report "simulation done at " & time'image(now) severity note;
    done <= true;
    wait for CLK_PERIOD;
    stop(0);
    wait;
  end process stimulus;

  watchdog : process
  begin
    wait for 1 ms;
    report "watchdog expired" severity failure;
    finish;
  end process;
end architecture sim;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb_file_reader is
  generic (FILE_NAME : string := "vectors.txt");
end entity;

architecture sim of tb_file_reader is
  signal a, b : integer := 0;
  signal v : bit_vector(3 downto 0);
begin
  process
    file vectors : text open read_mode is FILE_NAME;
    file results : text;
    variable lin, lout : line;
    variable x, y : integer;
    variable bits : bit_vector(3 downto 0);
    variable good : boolean;
    variable c : character;
    variable s : string(1 to 5);
    variable status : file_open_status;
    variable r : real;
    variable t : time;
  begin
    file_open(status, results, "results.txt", write_mode);
    assert status = open_ok report "cannot open results: " & file_open_status'image(status);
    while not endfile(vectors) loop
      readline(vectors, lin);
      next when lin'length = 0;
      read(lin, c);
      if c = '#' then
        next;
      end if;
      read(lin, x);
      read(lin, y, good);
      assert good report "bad second number" severity error;
      read(lin, bits);
      read(lin, s);
      read(lin, r);
      read(lin, t);
      a <= x;
      b <= y;
      v <= bits;
      wait for 10 ns;
      write(lout, x + y, left, 6);
      write(lout, bits, right, 6);
      write(lout, r, digits => 3);
      write(lout, s & " " & time'image(t));
      writeline(results, lout);
      deallocate(lin);
    end loop;
    file_close(results);
    file_close(vectors);
    wait;
  end process;
end architecture;
