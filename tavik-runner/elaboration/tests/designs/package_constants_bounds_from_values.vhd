library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pk is
  constant sep : string := " " & "|" & " ";
  constant mask : std_logic_vector := x"F" & x"0";
  procedure show(s : string := "def" & sep);
  function masked(v : std_logic_vector) return std_logic_vector;
end;
package body pk is
  constant hidden : string := "[" & "]";
  procedure show(s : string := "def" & sep) is begin report hidden & s & integer'image(s'length); end;
  function masked(v : std_logic_vector) return std_logic_vector is
  begin return v and mask; end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.pk.all;
entity tb is end;
architecture a of tb is
  type pair is array (0 to 1) of std_logic_vector(7 downto 0);
  constant c : std_logic_vector := x"1" & x"2";
  constant p : pair := (c, mask);
begin
  process
    variable u : unsigned(7 downto 0);
  begin
    show; show(sep);
    report to_hstring(masked(x"AB")) & sep & to_hstring(p(0)) & sep & to_hstring(p(1));
    u := unsigned(c) + unsigned(mask);
    report to_hstring(u) & sep & integer'image(to_integer(unsigned(c))) & sep & to_hstring(c sll 4) & sep & to_hstring(c(c'left to c'left + 3));
    wait;
  end process;
end;
