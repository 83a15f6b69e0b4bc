-- Stimulus vectors of std_logic written in binary and hex, read back with std_logic_textio.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal d : std_logic_vector(7 downto 0);
  signal parity : std_logic;
begin
  parity <= xor d;

  process
    file f : text;
    variable l : line;
    variable v : std_logic_vector(7 downto 0);
    variable bit_in : std_logic;
    variable ok : boolean;
    variable n : natural := 0;
  begin
    file_open(f, "vectors.txt", write_mode);
    write(l, string'("10110001 1"));
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"5A"));
    write(l, string'(" 0"));
    writeline(f, l);
    write(l, string'("1111000U 1"));
    writeline(f, l);
    write(l, string'("xyz 0"));
    writeline(f, l);
    file_close(f);

    file_open(f, "vectors.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
      if n = 2 then
        hread(l, v, ok);
      else
        read(l, v, ok);
      end if;
      if not ok then
        report "line " & integer'image(n) & ": bad vector" severity warning;
        next;
      end if;
      read(l, bit_in);
      d <= v;
      wait for 1 ns;
      report "line " & integer'image(n) & ": d=" & to_string(d) & " parity=" & std_logic'image(parity)
        & " expected " & std_logic'image(bit_in);
    end loop;
    file_close(f);
    wait;
  end process;
end architecture sim;
