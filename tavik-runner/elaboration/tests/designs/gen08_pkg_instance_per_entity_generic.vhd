library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package word_gp is
  generic (width : positive; type base_t; function img (x : base_t) return string);
  subtype word is unsigned(width - 1 downto 0);
  constant all_ones : word := (others => '1');
  function wrap_add (a, b : word) return word;
  function show (w : word) return string;
end package;
package body word_gp is
  function wrap_add (a, b : word) return word is begin return a + b; end function;
  function show (w : word) return string is
  begin
    return integer'image(width) & "b:" & to_hstring(w);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity lane is
  generic (w : positive; start : natural);
end entity;
architecture a of lane is
  function simg (s : string) return string is begin return s; end function;
  package words is new work.word_gp generic map (width => w, base_t => string, img => simg);
  signal acc : words.word := to_unsigned(start, w);
begin
  process begin
    for i in 1 to 3 loop
      acc <= words.wrap_add(acc, words.all_ones);
      wait for 1 ns;
    end loop;
    report words.show(acc) & " ones " & words.show(words.all_ones);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
begin
  g : for i in 1 to 3 generate
    u : entity work.lane generic map (w => 2 * i + 2, start => 5 * i);
  end generate;
end architecture;
