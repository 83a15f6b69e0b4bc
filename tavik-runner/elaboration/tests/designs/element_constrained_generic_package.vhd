library ieee;
use ieee.std_logic_1164.all;

package gp is
  generic (W : positive);
  type arr is array (natural range <>) of std_logic_vector;
  subtype word_arr is arr(open)(W - 1 downto 0);
  constant ones : word_arr(0 to 1) := (others => (others => '1'));
end package;

package gp6 is new work.gp generic map (W => 6);

library ieee;
use ieee.std_logic_1164.all;
use work.gp6.all;

entity sink is
  port (o : out arr; i : in word_arr);
end entity;

architecture rtl of sink is
begin
  process (i)
  begin
    for k in o'range loop
      o(k) <= i(i'left);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.gp6.all;

entity tb is
end entity;

architecture sim of tb is
  signal x : word_arr(1 to 3);
  signal y : arr(0 to 1)(5 downto 0) := ones;
begin
  u : entity work.sink port map (o => x, i => y);
  process
  begin
    y(0) <= "101010";
    wait for 1 ns;
    report to_string(x(1)) & " " & to_string(x(3)) & " " & integer'image(x'element'length) & " " & to_string(ones(1));
    wait;
  end process;
end architecture;
