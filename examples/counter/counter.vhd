library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (WIDTH : positive := 8);
  port (
    clk   : in  std_logic;
    reset : in  std_logic;
    count : out unsigned(WIDTH - 1 downto 0)
  );
end entity counter;

architecture rtl of counter is
  signal value : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if reset = '1' then
        value <= (others => '0');
      else
        value <= value + 1;
      end if;
    end if;
  end process;
  count <= value;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_tb is
end entity counter_tb;

architecture sim of counter_tb is
  signal clk   : std_logic := '0';
  signal reset : std_logic := '1';
  signal count : unsigned(7 downto 0);
begin
  clk <= not clk after 5 ns;
  dut : entity work.counter generic map (WIDTH => 8) port map (clk => clk, reset => reset, count => count);
  stimulus : process is
  begin
    wait for 20 ns;
    reset <= '0';
    wait for 100 ns;
    assert count = to_unsigned(10, 8) report "unexpected count " & integer'image(to_integer(count)) severity error;
    std.env.finish;
  end process stimulus;
end architecture sim;
