library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv is
  type pair is record
    count : natural;
    flag : boolean;
  end record;
  function to_nibble (n : natural) return unsigned;
  function to_bool (s : std_logic) return boolean;
end package;

package body conv is
  function to_nibble (n : natural) return unsigned is
  begin
    return to_unsigned(n mod 16, 4);
  end function;
  function to_bool (s : std_logic) return boolean is
  begin
    return s = '1';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv.all;

entity snk is
  port (d : in unsigned(7 downto 0); p : in pair);
end entity;

architecture a of snk is
begin
  process (d, p)
  begin
    report "d = " & to_hstring(d) & " p = " & integer'image(p.count) & " " & boolean'image(p.flag);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv.all;

entity tb is
end entity;

architecture a of tb is
  signal n : natural := 3;
  signal lo : std_logic_vector(3 downto 0) := x"1";
  signal s : std_logic := '0';
  signal k : integer := 7;
begin
  u : entity work.snk
    port map (d(7 downto 4) => to_nibble(n), d(3 downto 0) => unsigned(lo),
              p.count => natural(k), p.flag => to_bool(s));
  process
  begin
    n <= 12;
    wait for 0 ns;
    report "after one delta";
    s <= '1';
    k <= 9;
    wait;
  end process;
end architecture;
