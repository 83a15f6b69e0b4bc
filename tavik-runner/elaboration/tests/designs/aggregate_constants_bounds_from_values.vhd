library ieee; use ieee.std_logic_1164.all;
package pk is
  constant pa : std_logic_vector := (7 downto 4 => '1', 3 downto 0 => '0');
end;
library ieee; use ieee.std_logic_1164.all;
use work.pk.all;
entity tb is end;
architecture a of tb is
  constant a : std_logic_vector := (3 downto 0 => '1');
  constant b : string := (1 to 3 => 'x');
  constant n : integer_vector := (5 => 1, 6 => 2);
  constant z : bit_vector := (2 => '1', 1 => '0', 0 => '1');
  type rec is record s : string; k : integer; end record;
  constant r : rec := (s => (1 to 2 => 'y'), k => 4);
begin
  process
    function f return string is
      constant loc : string := (10 to 11 => 'w') & b;
    begin return loc; end;
  begin
    report to_string(a) & " " & integer'image(a'left) & " " & boolean'image(a'ascending) & " " & b & " " & integer'image(b'right);
    report integer'image(n'left) & " " & integer'image(n(6)) & " " & to_string(z) & " " & integer'image(z'left) & " " & r.s & " " & integer'image(r.s'right);
    report to_string(pa) & " " & integer'image(pa'high) & " " & f;
    for i in n'range loop report integer'image(i) & ":" & integer'image(n(i)); end loop;
    wait;
  end process;
end;
