-- A test harness in the style of verification frameworks: the harness entity instantiates the design, a
-- clock and reset, and a test controller component; each test case is an architecture of the test
-- controller, and the run's top is a configuration that binds the one to run, with a generic of its own.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity accumulator is
  port (clk, rst, en : in std_logic; d : in unsigned(7 downto 0); acc : out unsigned(11 downto 0);
        overflow : out std_logic);
end entity;

architecture rtl of accumulator is
  signal sum : unsigned(12 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        sum <= (others => '0');
      elsif en = '1' then
        sum <= ('0' & sum(11 downto 0)) + d;
      end if;
    end if;
  end process;
  acc <= sum(11 downto 0);
  overflow <= sum(12);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity test_ctrl is
  generic (REPEAT : positive := 1);
  port (clk : in std_logic; rst, en : out std_logic; d : out unsigned(7 downto 0); acc : in unsigned(11 downto 0);
        overflow : in std_logic; done : out boolean);
end entity;

architecture basic of test_ctrl is
begin
  process
  begin
    rst <= '1';
    en <= '0';
    d <= x"00";
    done <= false;
    wait until rising_edge(clk);
    rst <= '0';
    for r in 1 to REPEAT loop
      en <= '1';
      d <= to_unsigned(r, 8);
      wait until rising_edge(clk);
    end loop;
    en <= '0';
    wait until rising_edge(clk);
    report test_ctrl'path_name & " basic: acc " & integer'image(to_integer(acc));
    done <= true;
    wait;
  end process;
end architecture;

architecture overflow_test of test_ctrl is
begin
  process
    variable seen : natural := 0;
  begin
    rst <= '1';
    en <= '0';
    d <= x"FF";
    done <= false;
    wait until rising_edge(clk);
    rst <= '0';
    en <= '1';
    for i in 1 to 16 * REPEAT + 2 loop
      wait until rising_edge(clk);
      if overflow = '1' then
        seen := seen + 1;
        report "overflow after " & integer'image(i) & " adds, acc x" & to_hstring(acc);
      end if;
    end loop;
    assert seen = REPEAT report "expected " & integer'image(REPEAT) & " overflows, saw " & integer'image(seen)
      severity error;
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity harness is
end entity;

architecture struct of harness is
  component test_ctrl is
    generic (REPEAT : positive := 1);
    port (clk : in std_logic; rst, en : out std_logic; d : out unsigned(7 downto 0);
          acc : in unsigned(11 downto 0); overflow : in std_logic; done : out boolean);
  end component;
  signal clk : std_logic := '0';
  signal rst, en, overflow : std_logic;
  signal d : unsigned(7 downto 0);
  signal acc : unsigned(11 downto 0);
  signal done : boolean;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.accumulator port map (clk, rst, en, d, acc, overflow);
  ctrl : test_ctrl port map (clk, rst, en, d, acc, overflow, done);

  finish_check : process
  begin
    wait until done;
    report "test finished at " & time'image(now);
    wait;
  end process;
end architecture;

configuration tb_basic of harness is
  for struct
    for ctrl : test_ctrl
      use entity work.test_ctrl(basic) generic map (REPEAT => 5);
    end for;
  end for;
end configuration;

configuration tb of harness is
  for struct
    for ctrl : test_ctrl
      use entity work.test_ctrl(overflow_test) generic map (REPEAT => 2);
    end for;
  end for;
end configuration;
