-- Generic subprograms with box defaults (TO_STRING and "=") resolved at each instance for generic types
-- given 'SUBTYPE of a signal, a constrained subtype indication, INTEGER and CHARACTER.
library ieee;
use ieee.std_logic_1164.all;
entity checker is
  generic (type t; expected : t;
           function to_string(x : t) return string is <>;
           function "="(a, b : t) return boolean is <>);
  port (d : in t);
end entity;
architecture a of checker is
begin
  process (d)
  begin
    if d = expected then
      report "match " & to_string(d);
    else
      report "differs " & to_string(d) & " /= " & to_string(expected);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  signal v : std_logic_vector(3 downto 0) := "0101";
  signal u : unsigned(7 downto 0) := x"10";
  signal i : integer := 4;
  signal c : character := 'a';
begin
  c1 : entity work.checker generic map (t => v'subtype, expected => "0101") port map (v);
  c2 : entity work.checker generic map (t => unsigned(7 downto 0), expected => x"11") port map (u);
  c3 : entity work.checker generic map (t => integer, expected => 5) port map (i);
  c4 : entity work.checker generic map (t => character, expected => 'a') port map (c);
  process
  begin
    wait for 1 ns;
    v <= "1111";
    u <= x"11";
    i <= 5;
    c <= 'b';
    wait;
  end process;
end architecture;
