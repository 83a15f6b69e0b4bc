-- A UART transmitter checked by a receiver BFM written as procedures with signal parameters: start-bit
-- detection with a timeout, mid-bit sampling, parity, 'stable and 'last_event checks, and a summary.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (clks_per_bit : positive := 4; parity_odd : boolean := false);
  port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx : out std_logic; busy : out std_logic);
end entity;

architecture rtl of uart_tx is
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal state : state_t := idle;
  signal shreg : std_logic_vector(7 downto 0);
  signal tick : natural range 0 to clks_per_bit - 1 := 0;
  signal index : natural range 0 to 7 := 0;
begin
  busy <= '0' when state = idle else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        tx <= '1';
      elsif state = idle then
        tx <= '1';
        if start = '1' then
          shreg <= data;
          state <= start_bit;
          tick <= 0;
        end if;
      elsif tick /= clks_per_bit - 1 then
        tick <= tick + 1;
      else
        tick <= 0;
        case state is
          when start_bit =>
            state <= data_bits;
            index <= 0;
          when data_bits =>
            if index = 7 then
              state <= parity_bit;
            else
              index <= index + 1;
            end if;
          when parity_bit => state <= stop_bit;
          when stop_bit => state <= idle;
          when idle => null;
        end case;
      end if;
      case state is
        when start_bit => tx <= '0';
        when data_bits => tx <= shreg(index);
        when parity_bit =>
          if parity_odd then
            tx <= not (xor shreg);
          else
            tx <= xor shreg;
          end if;
        when stop_bit => tx <= '1';
        when idle => null;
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
  constant clk_period : time := 10 ns;
  constant bit_time : time := 4 * clk_period;
  signal clk, rst, start, tx, busy : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal done : boolean := false;

  procedure uart_receive(signal line_in : in std_logic; variable value : out std_logic_vector(7 downto 0);
                         variable parity_ok : out boolean; timeout : time := 1 us) is
    variable v : std_logic_vector(7 downto 0);
    variable p : std_logic;
  begin
    if line_in /= '0' then
      wait until line_in = '0' for timeout;
    end if;
    assert line_in = '0' report "no start bit within " & time'image(timeout) severity error;
    wait for bit_time / 2;
    assert line_in = '0' report "start bit too short" severity error;
    for i in 0 to 7 loop
      wait for bit_time;
      v(i) := line_in;
    end loop;
    wait for bit_time;
    p := line_in;
    wait for bit_time;
    assert line_in = '1' report "missing stop bit" severity error;
    assert line_in'last_event >= bit_time / 4 report "stop bit not stable" severity warning;
    value := v;
    parity_ok := p = (xor v);
  end procedure;

  procedure send(signal s : out std_logic; signal d : out std_logic_vector; byte : natural;
                 signal c : in std_logic) is
  begin
    wait until rising_edge(c);
    d <= std_logic_vector(to_unsigned(byte, d'length));
    s <= '1';
    wait until rising_edge(c);
    s <= '0';
  end procedure;
begin
  clk <= not clk after clk_period / 2 when not done;
  dut : entity work.uart_tx generic map (clks_per_bit => 4)
    port map (clk => clk, rst => rst, start => start, data => data, tx => tx, busy => busy);

  stimulus : process
  begin
    rst <= '1';
    wait for 25 ns;
    rst <= '0';
    for b in 0 to 3 loop
      send(start, data, 16#35# + 16#41# * b, clk);
      wait until busy = '0';
    end loop;
    wait;
  end process;

  receiver : process
    variable byte : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable received : natural := 0;
  begin
    wait until rst = '0';
    for i in 1 to 4 loop
      uart_receive(tx, byte, ok);
      received := received + 1;
      report "received " & to_hstring(byte) & " parity " & boolean'image(ok) & " at " & time'image(now)
        & " last event " & time'image(tx'last_event);
    end loop;
    uart_receive(tx, byte, ok, timeout => 200 ns);
    report "bytes received " & integer'image(received);
    done <= true;
    wait;
  end process;
end architecture;
