library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fsm_types is
  type state_t is (idle, load, run, flush);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fsm_types.all;

entity engine is
  port (clk, rst, go : in std_logic; done : out std_logic);
end entity;

architecture rtl of engine is
  signal state : state_t := idle;
  signal counter : unsigned(3 downto 0) := (others => '0');
  constant run_cycles : natural := 5;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= idle;
        counter <= (others => '0');
      else
        case state is
          when idle => if go = '1' then state <= load; end if;
          when load => counter <= to_unsigned(run_cycles, 4); state <= run;
          when run =>
            counter <= counter - 1;
            if counter = 1 then state <= flush; end if;
          when flush => done <= '1'; state <= idle;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fsm_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal go, done : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.engine port map (clk => clk, rst => rst, go => go, done => done);

  -- a monitor that follows the internal state through an alias of an external name
  monitor : process
    alias st is <<signal .tb.dut.state : state_t>>;
  begin
    wait on st;
    report "state -> " & state_t'image(st) & " at " & time'image(now);
  end process;

  stim : process
    alias cnt is <<signal dut.counter : unsigned(3 downto 0)>>;
    constant cycles : natural := <<constant .tb.dut.run_cycles : natural>>;
    variable seen : natural := 0;
  begin
    report "dut runs " & integer'image(cycles) & " cycles";
    wait for 12 ns;
    rst <= '0';
    wait until falling_edge(clk);
    go <= '1';
    wait until falling_edge(clk);
    go <= '0';
    while done /= '1' loop
      wait until falling_edge(clk);
      if <<signal .tb.dut.state : state_t>> = run then
        seen := seen + 1;
        report "counter " & integer'image(to_integer(cnt));
      end if;
    end loop;
    assert seen = cycles report "run state seen " & integer'image(seen) & " times" severity error;
    report "done at " & time'image(now) & " counter " & to_string(cnt);
    running <= false;
    wait;
  end process;
end architecture;
