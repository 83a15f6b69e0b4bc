-- WRITELINE returns with its line designating a null string, not a null access value: 'LENGTH of the line is
-- 0 and the line can be written to again, also after WRITELINE of a line that was null or deallocated.
-- GHDL 2.0 leaves a null line null there and fails the 'LENGTH; the expected output follows the language.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  procedure log_sample(file f : text; variable l : inout line; n : natural; v : unsigned) is
  begin
    write(l, string'("sample "));
    write(l, n, right, 3);
    write(l, string'(" = "));
    hwrite(l, std_logic_vector(v));
    writeline(f, l);
  end procedure log_sample;
begin
  process
    variable l : line;
    variable acc : unsigned(11 downto 0) := (others => '0');
  begin
    for i in 1 to 4 loop
      acc := acc + to_unsigned(i * 37, 12);
      log_sample(output, l, i, acc);
      assert l /= null report "line is null after WRITELINE" severity failure;
      assert l'length = 0 report "line is not empty after WRITELINE" severity failure;
    end loop;
    -- a line written once and then deallocated: WRITELINE of the null line writes an empty line
    write(l, string'("dropped"));
    deallocate(l);
    writeline(output, l);
    report "after WRITELINE of a null line: null " & boolean'image(l = null) & ", length " & integer'image(l'length);
    write(l, string'("reused"));
    report "reused line: " & l.all;
    writeline(output, l);
    report "done, length " & integer'image(l'length);
    wait;
  end process;
end architecture sim;
