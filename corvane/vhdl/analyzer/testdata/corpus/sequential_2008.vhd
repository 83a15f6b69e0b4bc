-- Conditional and selected variable and signal assignments inside a process.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sequential_2008 is
  port (
    clk : in std_ulogic;
    sel : in std_ulogic_vector(1 downto 0);
    count : out unsigned(7 downto 0);
    stage_out : out natural range 0 to 2
  );
end entity sequential_2008;

architecture rtl of sequential_2008 is
  signal counter : unsigned(7 downto 0) := (others => '0');
begin
  step : process (clk) is
    variable next_count : unsigned(7 downto 0);
    variable stage : natural range 0 to 2;
  begin
    if rising_edge(clk) then
      next_count := counter + 1 when counter < 200 else (others => '0');
      with sel select stage :=
        0 when "00",
        1 when "01",
        2 when others;
      counter <= next_count;
      stage_out <= 2 when stage = 2 else stage;
    end if;
  end process step;
  count <= counter;
end architecture rtl;
