-- A register dump in the old bench style: ieee.std_logic_textio write,
-- hwrite and owrite of std_logic_vector into a line, written to the output,
-- values made with conv_std_logic_vector and sums with + of an integer.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture bench of tb is
  type regfile is array (0 to 5) of std_logic_vector(11 downto 0);
  signal regs : regfile;
begin
  process
    variable l : line;
    variable base : std_logic_vector(11 downto 0);
    variable b : std_logic;
  begin
    base := conv_std_logic_vector(16#1A3#, 12);
    for i in regs'range loop
      regs(i) <= base + i * 100;
    end loop;
    wait for 1 ns;
    for i in regs'range loop
      write(l, string'("r"));
      write(l, i);
      write(l, string'(" bin "));
      write(l, regs(i));
      write(l, string'(" hex "));
      hwrite(l, regs(i));
      write(l, string'(" oct "));
      owrite(l, regs(i));
      write(l, string'(" dec "));
      write(l, conv_integer(regs(i)));
      writeline(output, l);
    end loop;
    b := regs(2)(11);
    write(l, string'("msb of r2: "));
    write(l, b);
    write(l, string'(" r5 > r4: "));
    write(l, regs(5) > regs(4));
    writeline(output, l);
    report "dump done" severity note;
    wait;
  end process;
end bench;
