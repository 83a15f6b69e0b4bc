-- Inout ports with a conversion on one side only: the other direction passes the values as they are,
-- into a resolved actual that other drivers share.
library ieee;
use ieee.std_logic_1164.all;
package conv is
  function inv(v : std_logic_vector(3 downto 0)) return std_logic_vector;
end package;
package body conv is
  function inv(v : std_logic_vector(3 downto 0)) return std_logic_vector is begin return not v; end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
entity bidir is
  port (b : inout std_logic_vector(3 downto 0); en : in std_logic; v : in std_logic_vector(3 downto 0));
end entity;
architecture a of bidir is
begin
  b <= v when en = '1' else "ZZZZ";
  process (b) begin
    report "inside b=" & to_string(b);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity bit_bidir is
  port (b : inout std_logic; en : in std_logic; v : in std_logic);
end entity;
architecture a of bit_bidir is
begin
  b <= v when en = '1' else 'Z';
  process (b) begin
    report "inside bit b=" & std_logic'image(b);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.conv.all;
entity tb is end entity;
architecture a of tb is
  signal s, t : std_logic_vector(3 downto 0) := "ZZZZ";
  signal en1, en2 : std_logic := '0';
  function inv1(x : std_logic) return std_logic is begin return not x; end function;
  signal sb, tb1 : std_logic := 'Z';
begin
  i1 : entity work.bidir port map (b => inv(s), en => en1, v => "0011");
  i2 : entity work.bidir port map (inv(b) => t, en => en2, v => "0101");
  i3 : entity work.bit_bidir port map (b => inv1(sb), en => en1, v => '1');
  i4 : entity work.bit_bidir port map (inv1(b) => tb1, en => en2, v => '1');
  process begin
    wait for 1 ns;
    s <= "1100"; t <= "1001"; sb <= '1'; tb1 <= '0';
    wait for 1 ns;
    report "s=" & to_string(s) & " t=" & to_string(t) & " sb=" & std_logic'image(sb) & " tb1=" & std_logic'image(tb1);
    s <= "ZZZZ"; t <= "ZZZZ"; sb <= 'Z'; tb1 <= 'Z'; en1 <= '1'; en2 <= '1';
    wait for 1 ns;
    report "s=" & to_string(s) & " t=" & to_string(t) & " sb=" & std_logic'image(sb) & " tb1=" & std_logic'image(tb1);
    wait;
  end process;
end architecture;
