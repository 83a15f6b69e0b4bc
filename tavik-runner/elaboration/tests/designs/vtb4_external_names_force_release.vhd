-- White-box checks through external names: the bench peeks at a DUT's internal state signal and a
-- counter two levels down, forces the internal error flag and an input port from inside the hierarchy (aliases in a block after
-- the DUT) to drive the DUT into its error path, releases them, and reads an internal constant.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  port (clk, en : in std_logic; q : out unsigned(3 downto 0));
end entity;

architecture rtl of counter is
  signal value : unsigned(3 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      value <= value + 1;
    end if;
  end process;
  q <= value;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity controller is
  port (clk, start : in std_logic; busy : out std_logic);
end entity;

architecture rtl of controller is
  type state_t is (idle, run, fault);
  signal state : state_t := idle;
  signal error_flag : std_logic := '0';
  signal q : unsigned(3 downto 0);
  signal en : std_logic;
  constant limit : natural := 9;
begin
  cnt : entity work.counter port map (clk, en, q);
  en <= '1' when state = run else '0';
  busy <= '1' when state /= idle else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      case state is
        when idle =>
          if start = '1' then
            state <= run;
          end if;
        when run =>
          if error_flag = '1' then
            state <= fault;
          elsif q = limit then
            state <= idle;
          end if;
        when fault =>
          if error_flag = '0' then
            state <= idle;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, start, busy : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.controller port map (clk, start, busy);

  checks : block
    alias error_flag is <<signal .tb.dut.error_flag : std_logic>>;
    alias dut_start is <<signal ^.dut.start : std_logic>>;
  begin
  main : process
    alias count is <<signal .tb.dut.cnt.value : unsigned(3 downto 0)>>;
    constant limit : natural := <<constant .tb.dut.limit : natural>>;
  begin
    report "limit " & integer'image(limit);
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait until count = 3;
    report "count 3 at " & time'image(now) & " busy " & std_logic'image(busy);
    error_flag <= force '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "forced error: count " & integer'image(to_integer(count)) & " busy " & std_logic'image(busy);
    wait for 30 ns;
    report "count held at " & integer'image(to_integer(count));
    error_flag <= release;
    wait until busy = '0' for 50 ns;
    report "released: busy " & std_logic'image(busy) & " at " & time'image(now);
    -- Start the DUT through its port without touching the bench's own signal.
    dut_start <= force '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    dut_start <= release;
    report "forced start: busy " & std_logic'image(busy) & ", bench start still " & std_logic'image(start);
    wait until busy = '0' for 200 ns;
    report "finished at " & time'image(now) & " count " & integer'image(to_integer(count));
    done <= true;
    wait;
  end process;
  end block;
end architecture;
