-- Port maps with conversion functions on both sides (a type conversion on the actual of an input, a
-- conversion function on the formal of an output), a buffer port read back inside the DUT, an open
-- output, an input with a default left open, and an expression as the actual of an input.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity acc is
  port (clk : in std_logic; din : in unsigned(7 downto 0); enable : in std_logic := '1';
        total : buffer unsigned(7 downto 0) := (others => '0'); overflow : out std_logic; spare : out std_logic);
end entity;

architecture rtl of acc is
begin
  process(clk)
    variable wide : unsigned(8 downto 0);
  begin
    if rising_edge(clk) and enable = '1' then
      wide := resize(total, 9) + din;
      total <= wide(7 downto 0);
      overflow <= wide(8);
    end if;
  end process;
  spare <= '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal data_slv : std_logic_vector(7 downto 0) := x"00";
  signal total_int : integer;
  signal ovf : std_logic;
  signal step : natural := 0;
begin
  clk <= not clk after 5 ns when step < 8;

  dut : entity work.acc
    port map (clk => clk, din => unsigned(data_slv), to_integer(total) => total_int, overflow => ovf,
              spare => open);

  process
    constant inputs : integer_vector := (10, 20, 100, 120, 30, 1);
  begin
    for i in inputs'range loop
      data_slv <= std_logic_vector(to_unsigned(inputs(i), 8));
      wait until rising_edge(clk);
      wait for 1 ns;
      report "added " & integer'image(inputs(i)) & " total " & integer'image(total_int) & " overflow " &
        std_logic'image(ovf);
      step <= step + 1;
    end loop;
    step <= 100;
    wait;
  end process;
end architecture;
