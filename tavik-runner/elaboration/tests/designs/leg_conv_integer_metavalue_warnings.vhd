library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(2 downto 0);
  type mem_t is array (0 to 7) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal q : std_logic_vector(7 downto 0);
begin
  q <= mem(conv_integer(addr));

  process
  begin
    wait for 1 ns;
    report "q before address " & integer'image(conv_integer(q));
    addr <= "1X0";
    wait for 1 ns;
    addr <= "101";
    mem(5) <= x"A5";
    wait for 1 ns;
    report "q at 5 = " & integer'image(conv_integer(q));
    wait;
  end process;
end architecture;
