library ieee;
use ieee.std_logic_1164.all;
entity bitdev is
  port (bin : in bit_vector(3 downto 0); bout : out bit_vector(3 downto 0); cnt : in integer; q : buffer std_logic);
end bitdev;
architecture rtl of bitdev is
begin
  bout <= not bin;
  q <= '1' when cnt > 5 else '0';
end rtl;
library ieee;
use ieee.std_logic_1164.all;
package conv is
  function to_bv(s : std_logic_vector) return bit_vector;
end conv;
package body conv is
  function to_bv(s : std_logic_vector) return bit_vector is
  begin
    return to_bitvector(s);
  end function;
end conv;
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.conv.all;
entity mid is
  port (s : in std_logic_vector(3 downto 0); r : out std_logic_vector(3 downto 0); flag : out std_logic);
end mid;
architecture rtl of mid is
  signal n : integer;
begin
  n <= conv_integer(s);
  u : entity work.bitdev port map (
    bin => to_bitvector(s, '0'),
    to_stdlogicvector(bout) => r,
    cnt => n,
    q => flag);
  process (flag)
  begin
    report "mid sees own out port flag=" & std_logic'image(flag) & " r=" & to_string(r);
  end process;
end rtl;
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
entity tb is end tb;
architecture beh of tb is
  signal s, r : std_logic_vector(3 downto 0);
  signal flag : std_logic;
begin
  m : entity work.mid port map (s, r, flag);
  process
  begin
    for i in 3 to 8 loop
      s <= conv_std_logic_vector(i, 4);
      wait for 1 ns;
      report "s=" & to_string(s) & " r=" & to_string(r) & " flag=" & std_logic'image(flag);
    end loop;
    wait;
  end process;
end beh;
