-- Conversions of parts of implicit signals in in-port actuals: a function and a type conversion of a
-- slice, a function of an element, each a port conversion from time 0 that changes in the delta of the
-- implicit signal, as the port `m` given the part itself does.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity sink is
  port (n : in natural; u : in unsigned(3 downto 0); b : in boolean; m : in std_logic_vector(2 downto 0));
end entity;
architecture a of sink is
begin
  process (n) begin
    report "n=" & integer'image(n) & " @" & time'image(now) & " with m " & boolean'image(m'event);
  end process;
  process (u) begin
    report "u=" & integer'image(to_integer(u)) & " @" & time'image(now);
  end process;
  process (b) begin
    report "b=" & boolean'image(b) & " @" & time'image(now);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  function to_nat(v : std_logic_vector) return natural is
  begin
    return to_integer(unsigned(v));
  end function;
  function is_one(l : std_logic) return boolean is
  begin
    return l = '1';
  end function;
  signal v : std_logic_vector(7 downto 0) := "01010101";
begin
  s : entity work.sink port map (
    n => to_nat(v'delayed(1 ns)(2 downto 0)),
    u => unsigned(v'delayed(2 ns)(7 downto 4)),
    b => is_one(v'delayed(1 ns)(1)),
    m => v'delayed(1 ns)(2 downto 0));
  v <= "10100011" after 3 ns, "11110000" after 10 ns;
end architecture;
