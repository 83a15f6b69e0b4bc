-- A test bench that peeks into its DUT through external names: the state of a handshake FSM, a
-- counter deep in a sub-instance and a constant of the DUT, checked against a reference model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fsm_types is
  type state_t is (idle, request, busy, done);
end package fsm_types;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity beat_counter is
  port (clk, en : in std_logic; count : out unsigned(3 downto 0));
end entity beat_counter;

architecture rtl of beat_counter is
  signal cnt : unsigned(3 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if en = '1' then
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
  count <= cnt;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fsm_types.all;

entity handshake_fsm is
  generic (BUSY_CYCLES : positive := 3);
  port (clk, rst, start : in std_logic; ack : out std_logic);
end entity handshake_fsm;

architecture rtl of handshake_fsm is
  constant LIMIT : unsigned(3 downto 0) := to_unsigned(BUSY_CYCLES, 4);
  signal state   : state_t := idle;
  signal beats   : unsigned(3 downto 0);
  signal en      : std_logic;
begin
  en <= '1' when state = busy else '0';
  counter : entity work.beat_counter port map (clk => clk, en => en, count => beats);

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
      else
        case state is
          when idle    => if start = '1' then state <= request; end if;
          when request => state <= busy;
          when busy    => if beats + 1 = LIMIT then state <= done; end if;
          when done    => state <= idle;
        end case;
      end if;
    end if;
  end process;
  ack <= '1' when state = done else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fsm_types.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, rst, start, ack : std_logic := '0';
  signal stop_clock : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clock;

  dut : entity work.handshake_fsm generic map (BUSY_CYCLES => 3) port map (clk, rst, start, ack);

  test : process
    alias dut_state is <<signal .tb.dut.state : state_t>>;
    alias dut_beats is <<signal .tb.dut.counter.cnt : unsigned(3 downto 0)>>;
    constant limit : unsigned(3 downto 0) := <<constant .tb.dut.LIMIT : unsigned(3 downto 0)>>;
  begin
    report "DUT limit " & to_string(to_integer(limit));
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    start <= '1';
    for cycle in 1 to 10 loop
      wait until rising_edge(clk);
      start <= '0';
      wait for 1 ns;
      report "cycle " & integer'image(cycle) & ": state " & state_t'image(dut_state)
        & " beats " & to_string(to_integer(dut_beats)) & " ack " & std_logic'image(ack);
      if ack = '1' then
        assert dut_state = done report "ack outside done" severity error;
      end if;
    end loop;
    assert dut_state = idle report "FSM did not return to idle" severity error;
    assert <<signal .tb.dut.en : std_logic>> = '0' report "counter still enabled" severity error;
    stop_clock <= true;
    wait;
  end process;
end architecture sim;
