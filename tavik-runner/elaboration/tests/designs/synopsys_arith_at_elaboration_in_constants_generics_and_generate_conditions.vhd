-- std_logic_arith and std_logic_unsigned at elaboration: constants, generics, ranges and generate
-- conditions computed with them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity rom is
  generic (W : integer := 8; BASE : std_logic_vector(7 downto 0) := x"10");
  port (a : in std_logic_vector(2 downto 0); d : out std_logic_vector(W - 1 downto 0));
end rom;

architecture rtl of rom is
  type table_t is array (0 to 7) of std_logic_vector(W - 1 downto 0);
  function fill return table_t is
    variable t : table_t;
  begin
    for i in t'range loop
      t(i) := conv_std_logic_vector(conv_integer(BASE) * (i + 1) - 3, W);
    end loop;
    return t;
  end function;
  constant TABLE : table_t := fill;
  constant TOP : integer := conv_integer(BASE + 7);
  constant MASK : std_logic_vector(W - 1 downto 0) := ext("101", W) + conv_std_logic_vector(TOP, W);
begin
  d <= TABLE(conv_integer(a)) xor MASK;
  g : if BASE > 15 generate
    process begin
      report "wide base " & integer'image(TOP) & " mask " & to_hstring(MASK);
      wait;
    end process;
  end generate;
  h : if BASE <= 15 generate
    process begin
      report "narrow base " & integer'image(TOP);
      wait;
    end process;
  end generate;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture sim of tb is
  constant SEVEN : std_logic_vector(2 downto 0) := conv_std_logic_vector(7, 3);
  signal a : std_logic_vector(2 downto 0) := "000";
  signal d1 : std_logic_vector(11 downto 0);
  signal d2 : std_logic_vector(5 downto 0);
begin
  u1 : entity work.rom generic map (W => 12, BASE => x"40") port map (a, d1);
  u2 : entity work.rom generic map (W => 6, BASE => conv_std_logic_vector(5, 8)) port map (a, d2);
  process
  begin
    for i in 0 to conv_integer(unsigned(SEVEN)) loop
      a <= conv_std_logic_vector(i, 3);
      wait for 1 ns;
      report "a " & integer'image(i) & " d1 " & to_hstring(d1) & " d2 " & to_string(d2);
    end loop;
    wait;
  end process;
end sim;
