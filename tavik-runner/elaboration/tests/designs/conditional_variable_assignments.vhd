-- Conditional and selected variable assignments (VHDL-2008), also with `?`.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable n, m : integer;
    variable s : std_logic_vector(1 downto 0);
    variable r : string(1 to 3);
  begin
    for k in 0 to 4 loop
      n := 10 when k < 2 else 20 when k < 4 else 30;
      with k select m := 1 when 0 | 2 | 4, -1 when others;
      report integer'image(n) & " " & integer'image(m);
    end loop;
    for k in 0 to 3 loop
      s := std_logic_vector'("0" & std_logic'val(2 + k mod 2)) when k < 2 else "1-";
      with s select? r := "zer" when "00", "one" when "01", "top" when "1-", "???" when others;
      report r;
    end loop;
    wait;
  end process;
end;
