-- An FSM under test with a bench that records every state transition it sees in a two-dimensional table
-- indexed by the state type itself (read through an external name of the DUT's state, whose type comes
-- from a package), checks illegal transitions against a legality table, and names its reports with
-- 'path_name and 'instance_name.
library ieee;
use ieee.std_logic_1164.all;

package fsm_types is
  type state_t is (idle, header, payload, crc, done, error);
  type legal_t is array (state_t, state_t) of boolean;
  type counts_t is array (state_t, state_t) of natural;
  constant legal : legal_t := (
    idle => (idle | header => true, others => false),
    header => (payload | error => true, others => false),
    payload => (payload | crc | error => true, others => false),
    crc => (done | error => true, others => false),
    done => (idle => true, others => false),
    error => (idle => true, others => false));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fsm_types.all;

entity framer is
  port (clk, rst, start, bad : in std_ulogic; busy : out std_ulogic);
end entity;

architecture rtl of framer is
  signal state : state_t := idle;
  signal count : unsigned(1 downto 0) := "00";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
      else
        case state is
          when idle => if start = '1' then state <= header; end if;
          when header => state <= error when bad = '1' else payload;
          when payload =>
            count <= count + 1;
            if bad = '1' then
              state <= error;
            elsif count = "11" then
              state <= crc;
            end if;
          when crc => state <= done;
          when done | error => state <= idle;
        end case;
      end if;
    end if;
  end process;
  busy <= '0' when state = idle else '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.fsm_types.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, rst, start, bad, busy : std_ulogic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.framer port map (clk, rst, start, bad, busy);

  monitor : process
    alias state is <<signal .tb.dut.state : state_t>>;
    variable counts : counts_t := (others => (others => 0));
    variable previous : state_t := idle;
    variable illegal, distinct, possible : natural := 0;
  begin
    while running loop
      wait until rising_edge(clk) or not running;
      wait for 0 ns;
      if not legal(previous, state) then
        illegal := illegal + 1;
      end if;
      counts(previous, state) := counts(previous, state) + 1;
      previous := state;
    end loop;
    for f in state_t loop
      for t in state_t loop
        if legal(f, t) then
          possible := possible + 1;
          if counts(f, t) > 0 then
            distinct := distinct + 1;
          else
            report monitor'path_name & ": never saw " & state_t'image(f) & " -> " & state_t'image(t);
          end if;
        end if;
      end loop;
    end loop;
    report "transitions covered " & integer'image(distinct) & " of " & integer'image(possible) &
      ", illegal " & integer'image(illegal) & ", payload loops " & integer'image(counts(payload, payload)) &
      " in " & tb'instance_name;
    wait;
  end process;

  stim : process
    procedure frame(corrupt_at : natural) is
    begin
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      for i in 1 to 6 loop
        bad <= '1' when i = corrupt_at else '0';
        wait until rising_edge(clk);
      end loop;
      bad <= '0';
      if busy /= '0' then
        wait until busy = '0';
      end if;
      wait until rising_edge(clk);
    end procedure;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    frame(0);
    frame(1);
    frame(3);
    wait for 20 ns;
    report stim'path_name & " done, busy " & std_ulogic'image(busy);
    running <= false;
    wait;
  end process;
end architecture;
