library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
package kp is
  constant K : sfixed;
  constant G : ufixed := to_ufixed(2.75, 3, -3);
end package;
package body kp is
  constant K : sfixed := to_sfixed(-0.375, 1, -6);
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.kp.all;
entity tb is end entity;
architecture sim of tb is
  signal y : sfixed(3 downto -4) := x"3C";
begin
  process
    variable v : sfixed(3 downto -4) := x"C4";
    constant L : sfixed := to_sfixed(1.25, 2, -3);
  begin
    report "K " & to_string(K) & " " & integer'image(K'high) & " " & integer'image(K'low) & " G " & to_string(G) & " L " & to_string(L) & " " & integer'image(L'low);
    report "v " & to_string(v) & " y " & to_string(y) & " " & real'image(to_real(y));
    report "K*G " & to_string(K * to_sfixed(G)) & " L+K " & to_string(L + K);
    v := resize(K * to_sfixed(G), v);
    report "v " & to_string(v);
    y <= b"0001_1000";
    wait for 1 ns;
    report "y " & to_string(y) & " eq " & boolean'image(y = to_sfixed(1.5, 3, -4));
    report "cmp with literal " & boolean'image(v = "11111111");
    wait;
  end process;
end architecture;
