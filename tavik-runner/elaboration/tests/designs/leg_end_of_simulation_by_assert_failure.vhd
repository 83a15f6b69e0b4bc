library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : std_logic_vector(7 downto 0) := x"00";
begin
  clk <= not clk after 10 ns;

  process (clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 3;
    end if;
  end process;

  process
  begin
    wait until clk'event and clk = '1' and count > 40;
    report "count passed 40 at " & time'image(now) & ": " & integer'image(conv_integer(count));
    wait for 100 ns;
    assert false report "end of simulation" severity failure;
    report "never printed";
    wait;
  end process;
end architecture;
