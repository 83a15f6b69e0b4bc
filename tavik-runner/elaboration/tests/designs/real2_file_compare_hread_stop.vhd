-- File-compare bench in hex: stimulus and expected CRC-8 values as hex words, read with hread, a
-- golden file with a header line, compare counts and std.env.stop with the verdict
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity crc8 is
  port (clk, init, en : in std_logic; d : in std_logic_vector(7 downto 0); crc : out std_logic_vector(7 downto 0));
end crc8;

architecture rtl of crc8 is
  signal r : std_logic_vector(7 downto 0) := x"00";
begin
  process (clk)
    variable c : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      if init = '1' then
        r <= x"00";
      elsif en = '1' then
        c := r xor d;
        for i in 0 to 7 loop
          if c(7) = '1' then c := (c(6 downto 0) & '0') xor x"07"; else c := c(6 downto 0) & '0'; end if;
        end loop;
        r <= c;
      end if;
    end if;
  end process;
  crc <= r;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use std.env.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, init, en : std_logic := '0';
  signal d, crc : std_logic_vector(7 downto 0) := x"00";
begin
  dut : entity work.crc8 port map (clk, init, en, d, crc);
  clk <= not clk after 5 ns;

  process
    file vec : text;
    variable l : line;
    variable din, expected : std_logic_vector(7 downto 0);
    variable good : boolean;
    variable c : std_logic_vector(7 downto 0) := x"00";
    variable checked, failures, skipped : natural := 0;
  begin
    file_open(vec, "crc_vectors.txt", write_mode);
    write(l, string'("-- data crc"));
    writeline(vec, l);
    for i in 0 to 11 loop
      din := std_logic_vector(to_unsigned((i * 73 + 5) mod 256, 8));
      c := c xor din;
      for k in 0 to 7 loop
        if c(7) = '1' then c := (c(6 downto 0) & '0') xor x"07"; else c := c(6 downto 0) & '0'; end if;
      end loop;
      hwrite(l, din);
      write(l, ' ');
      if i = 4 then write(l, string'("zz")); else hwrite(l, c); end if;
      writeline(vec, l);
    end loop;
    file_close(vec);

    init <= '1';
    wait until rising_edge(clk);
    init <= '0';
    file_open(vec, "crc_vectors.txt", read_mode);
    readline(vec, l);
    report "header: " & l.all;
    while not endfile(vec) loop
      readline(vec, l);
      hread(l, din);
      hread(l, expected, good);
      d <= din;
      en <= '1';
      wait until rising_edge(clk);
      en <= '0';
      wait for 1 ns;
      if not good then
        skipped := skipped + 1;
        report "unreadable expected value after " & to_hstring(din) severity warning;
      else
        checked := checked + 1;
        if crc /= expected then
          failures := failures + 1;
          report "crc " & to_hstring(crc) & " /= " & to_hstring(expected) severity error;
        end if;
      end if;
    end loop;
    file_close(vec);
    report "checked " & integer'image(checked) & ", failed " & integer'image(failures) & ", skipped "
      & integer'image(skipped);
    if failures = 0 and skipped = 1 then stop(0); else stop(2); end if;
    wait;
  end process;
end test;
