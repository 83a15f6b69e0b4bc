-- A UART transmitter and receiver in loopback: state machines of enumerations, a record of counters
-- updated field by field, a real sine level rounded each clock, and a monitor checking each byte.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  type tx_state_t is (idle, start_bit, data_bits, stop_bit);
  type rx_state_t is (idle, start_bit, data_bits, stop_bit, error);
  type stats_t is record
    sent     : natural;
    received : natural;
    errors   : natural;
    last     : std_logic_vector(7 downto 0);
  end record;
  constant BIT_TIME : time := 80 ns;
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 8);
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    start : in  std_logic;
    data  : in  std_logic_vector(7 downto 0);
    busy  : out std_logic;
    tx    : out std_logic);
end entity;

architecture rtl of uart_tx is
  signal state : tx_state_t := idle;
  signal count : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal index : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
begin
  busy <= '0' when state = idle else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle; tx <= '1'; count <= 0; index <= 0;
      else
        case state is
          when idle =>
            tx <= '1';
            if start = '1' then
              shreg <= data; state <= start_bit; count <= 0;
            end if;
          when start_bit =>
            tx <= '0';
            if count = CLKS_PER_BIT - 1 then count <= 0; state <= data_bits; index <= 0;
            else count <= count + 1; end if;
          when data_bits =>
            tx <= shreg(index);
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              if index = 7 then state <= stop_bit; else index <= index + 1; end if;
            else count <= count + 1; end if;
          when stop_bit =>
            tx <= '1';
            if count = CLKS_PER_BIT - 1 then count <= 0; state <= idle;
            else count <= count + 1; end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_rx is
  generic (CLKS_PER_BIT : positive := 8);
  port (
    clk   : in  std_logic;
    rx    : in  std_logic;
    valid : out std_logic;
    data  : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of uart_rx is
  signal state : rx_state_t := idle;
  signal count : integer range 0 to 2 * CLKS_PER_BIT := 0;
  signal index : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      valid <= '0';
      case state is
        when idle =>
          if rx = '0' then state <= start_bit; count <= 0; end if;
        when start_bit =>
          if count = CLKS_PER_BIT / 2 - 1 then
            if rx = '0' then state <= data_bits; count <= 0; index <= 0;
            else state <= idle; end if;
          else count <= count + 1; end if;
        when data_bits =>
          if count = CLKS_PER_BIT - 1 then
            count <= 0;
            shreg(index) <= rx;
            if index = 7 then state <= stop_bit; else index <= index + 1; end if;
          else count <= count + 1; end if;
        when stop_bit =>
          if count = CLKS_PER_BIT - 1 then
            if rx = '1' then valid <= '1'; data <= shreg; state <= idle;
            else state <= error; end if;
            count <= 0;
          else count <= count + 1; end if;
        when error =>
          if rx = '1' then state <= idle; end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.uart_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant MESSAGE : byte_array := (x"55", x"A3", x"00", x"FF", x"3C", x"81");
  signal clk      : std_logic := '0';
  signal rst      : std_logic := '1';
  signal start    : std_logic := '0';
  signal tx_data  : std_logic_vector(7 downto 0) := (others => '0');
  signal busy     : std_logic;
  signal line_s   : std_logic;
  signal rx_valid : std_logic;
  signal rx_data  : std_logic_vector(7 downto 0);
  signal stats    : stats_t := (0, 0, 0, (others => '0'));
  signal level    : real := 0.0;
  signal done     : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut_tx : entity work.uart_tx generic map (CLKS_PER_BIT => 8)
    port map (clk => clk, rst => rst, start => start, data => tx_data, busy => busy, tx => line_s);
  dut_rx : entity work.uart_rx generic map (CLKS_PER_BIT => 8)
    port map (clk => clk, rx => line_s, valid => rx_valid, data => rx_data);

  analog : process (clk)
    variable phase : real := 0.0;
  begin
    if rising_edge(clk) then
      phase := phase + 0.1;
      level <= round(1000.0 * sin(phase)) / 1000.0;
    end if;
  end process;

  driver : process
  begin
    wait for 20 ns;
    rst <= '0';
    for i in MESSAGE'range loop
      wait until rising_edge(clk) and busy = '0';
      tx_data <= MESSAGE(i);
      start <= '1';
      stats.sent <= stats.sent + 1;
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
    end loop;
    wait;
  end process;

  monitor : process
    variable expected : natural := 0;
  begin
    wait until rising_edge(clk) and rx_valid = '1';
    stats.received <= stats.received + 1;
    stats.last <= rx_data;
    if rx_data /= MESSAGE(expected) then
      stats.errors <= stats.errors + 1;
      report "mismatch at " & integer'image(expected) severity error;
    else
      report "byte " & integer'image(expected) & " = " & to_hstring(rx_data);
    end if;
    expected := expected + 1;
    if expected = MESSAGE'length then
      wait for 100 ns;
      report "received " & integer'image(stats.received) & " errors " & integer'image(stats.errors)
        & " level " & real'image(level);
      done <= true;
      wait;
    end if;
  end process;
end architecture;
