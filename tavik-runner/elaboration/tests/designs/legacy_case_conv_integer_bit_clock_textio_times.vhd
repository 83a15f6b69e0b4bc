-- Habits of old benches: a case on conv_integer of a select bus with
-- others => null, a loop bound from conv_integer, a comparison with an
-- aggregate over the vector's range, rising_edge of a bit clock, and lines
-- with written times (a string literal given as string'(...): with
-- std_logic_1164 and textio both used, a bare literal would be ambiguous).
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use ieee.std_logic_unsigned.all;
use std.textio.all;

entity tb is
end tb;

architecture bench of tb is
  signal sel : std_logic_vector(1 downto 0) := "10";
  signal bclk : bit := '0';
  signal cnt : std_logic_vector(3 downto 0) := "1111";
begin
  process (bclk)
  begin
    if rising_edge(bclk) then
      report "bit clock rose";
    end if;
  end process;

  process
    variable l : line;
    variable y : integer;
  begin
    case conv_integer(sel) is
      when 0 => y := 10;
      when 1 | 2 => y := 20;
      when others => null;
    end case;
    write(l, string'("Result: "));
    write(l, y);
    write(l, string'(" at "));
    write(l, now);
    writeline(output, l);
    if cnt = (cnt'range => '1') then
      report "all ones";
    end if;
    for i in 0 to conv_integer(sel) - 1 loop
      report "iteration " & integer'image(i);
    end loop;
    bclk <= '1';
    wait for 1500 ps;
    write(l, string'("now "));
    write(l, now);
    write(l, string'(", in ns "));
    write(l, now, right, 10, ns);
    writeline(output, l);
    wait;
  end process;
end bench;
