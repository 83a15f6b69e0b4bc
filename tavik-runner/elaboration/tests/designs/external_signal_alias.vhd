library ieee;
use ieee.std_logic_1164.all;

entity counter is
  port (clk : in std_logic);
end entity;

architecture rtl of counter is
  signal count : integer := 0;
  signal done : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
      if count = 2 then
        done <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity wrapper is
  port (clk : in bit);
end entity;

architecture rtl of wrapper is
  signal clk_l : std_logic;
begin
  clk_l <= to_stdulogic(clk);
  dut : entity work.counter port map (clk => clk_l);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  -- Declared before the instance it names.
  alias done is <<signal .tb.top.dut.done : std_logic>>;
  signal clk : bit := '0';
begin
  top : entity work.wrapper port map (clk => clk);
  clk <= not clk after 5 ns when now < 100 ns;
  process
    alias count is <<signal top.dut.count : integer>>;
  begin
    report "done " & std_logic'image(done) & " count " & integer'image(count);
    wait until done = '1';
    report "done at " & time'image(now) & " count " & integer'image(count);
    wait until count = 5;
    report "count " & integer'image(<<signal .tb.top.dut.count : integer>>) & " at " & time'image(now);
    wait;
  end process;
end architecture;
