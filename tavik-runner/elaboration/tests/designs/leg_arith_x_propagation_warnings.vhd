library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal acc : unsigned(7 downto 0);
  signal step : unsigned(7 downto 0) := conv_unsigned(5, 8);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      acc <= acc + step;
    end if;
  end process;

  process
  begin
    for i in 1 to 3 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "acc without reset: " & to_string(std_logic_vector(acc));
    end loop;
    acc <= (others => '0');
    wait for 1 ns;
    for i in 1 to 3 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "acc: " & integer'image(conv_integer(acc));
    end loop;
    report "acc > step: " & boolean'image(acc > step) & " with X: " & boolean'image(acc > unsigned'("0000X000"));
    wait;
  end process;
end architecture;
