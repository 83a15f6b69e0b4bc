-- Integer variables passed to numeric_std formals of subtype NATURAL are checked like any actual: values
-- in range work whatever their source, and a negative count is refused at the call before the
-- operation runs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable u : unsigned(7 downto 0) := x"3C";
    variable n : integer := 3;
  begin
    for k in 0 to 2 loop
      report "ok " & to_string(to_unsigned(n * k, 8)) & " " & to_string(u + n * k) & " "
        & to_string(shift_left(u, k)) & " " & to_string(resize(u, n + k)) & " " & to_string(u / (n + k));
    end loop;
    n := -1;
    report "signed " & to_string(to_signed(n, 4)) & " " & to_string(u sll n);
    report "negative " & to_string(u + n);
    report "not reached";
    wait;
  end process;
end architecture;
