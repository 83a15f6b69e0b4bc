library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity src is
  port (q : out unsigned := x"00");
end entity;

architecture a of src is
begin
  q <= x"a5" after 1 ns;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture a of tb is
  signal hi, lo : natural;
begin
  u : entity work.src
    port map (to_integer(q(0 to 3)) => hi, to_integer(q(4 to 7)) => lo);
  process
  begin
    wait for 2 ns;
    report integer'image(hi) & " " & integer'image(lo);
    wait;
  end process;
end architecture;
