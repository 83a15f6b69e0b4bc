library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cfg is
  function width_of(s : string) return natural;
end;
package body cfg is
  subtype dig is natural range 0 to 9;
  function digit(c : character) return dig is
  begin
    return character'pos(c) - character'pos('0');
  end;
  function width_of(s : string) return natural is
    variable n : natural := 0;
  begin
    for i in s'range loop
      n := n * 10 + digit(s(i));
    end loop;
    return n;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg.all;
entity child is
  generic (text : string := "12"; w : natural := width_of(text));
  port (q : out unsigned(w - 1 downto 0) := to_unsigned(2**w - 1, w));
end;
architecture a of child is
begin
  process begin
    report "w=" & integer'image(w) & " q=" & to_hstring(q);
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is
begin
  u1 : entity work.child;
  u2 : entity work.child generic map (text => "4");
  u3 : entity work.child generic map (text => "3");
end;
