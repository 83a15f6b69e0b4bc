package colors is
  type color is (red, green, blue);
  function next_color(c : color) return color;
end package;
package body colors is
  function next_color(c : color) return color is
  begin
    if c = color'high then return color'low; end if;
    return color'succ(c);
  end;
end package body;

context base_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
end context;

context full_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
end context full_ctx;

context work.full_ctx;
entity tb is end;
library work;
use work.colors.all;
architecture a of tb is
  signal v : unsigned(3 downto 0) := "0110";
begin
  process
    variable l : line;
    variable c : color := blue;
  begin
    write(l, to_integer(v) + 1);
    write(l, ' ');
    write(l, color'image(next_color(c)));
    writeline(output, l);
    wait;
  end process;
end;
