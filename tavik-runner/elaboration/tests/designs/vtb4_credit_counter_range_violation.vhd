-- A credit-based flow-control bench whose DUT has a fault: the credit counter, a natural, is
-- decremented once too often when a request and a return arrive in the same cycle at zero credits;
-- the bench runs until the subtype check on the counter's assignment stops the simulation with a
-- run-time error, after the scoreboard has reported the earlier cycles.
library ieee;
use ieee.std_logic_1164.all;

entity credits is
  generic (max_credits : natural := 2);
  port (clk, take, give : in std_logic; avail : out natural range 0 to max_credits);
end entity;

architecture rtl of credits is
  signal n : natural range 0 to max_credits := max_credits;
begin
  avail <= n;
  process (clk)
  begin
    if rising_edge(clk) then
      if take = '1' and give = '1' and n = 0 then
        n <= n - 1 + 1 - 1; -- the fault: should leave n unchanged
      elsif take = '1' and n > 0 then
        n <= n - 1;
      elsif give = '1' and n < max_credits then
        n <= n + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, take, give : std_logic := '0';
  signal avail : natural;
begin
  clk <= not clk after 5 ns;
  dut : entity work.credits port map (clk, take, give, avail);

  main : process
    type step_t is record
      take, give : std_logic;
    end record;
    type steps_t is array (positive range <>) of step_t;
    constant steps : steps_t := (('1', '0'), ('1', '0'), ('1', '1'), ('0', '1'), ('1', '0'), ('1', '0'),
                                 ('1', '1'), ('0', '0'));
  begin
    for i in steps'range loop
      take <= steps(i).take;
      give <= steps(i).give;
      wait until rising_edge(clk);
      wait for 1 ns;
      report "cycle " & integer'image(i) & " take " & std_logic'image(steps(i).take) & " give " &
        std_logic'image(steps(i).give) & " avail " & integer'image(avail);
    end loop;
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
