-- A UART transmitter and receiver whose baud divider comes from real
-- generics, written as two-process state machines with enumerated states,
-- record ports associated field by field, open outputs, a table of
-- records as constants, std_logic_arith signed helpers and wait on lists.
library ieee;
use ieee.std_logic_1164.all;

package uart_pkg is
  type uart_status_t is record
    busy : std_logic;
    frames : natural;
    last : std_logic_vector(7 downto 0);
  end record;
  type setting_t is record
    clk_hz : real;
    baud : real;
    name : string(1 to 6);
  end record;
  type settings_t is array (natural range <>) of setting_t;
  constant SETTINGS : settings_t := (
    (clk_hz => 1.0e6, baud => 125.0e3, name => "fast  "),
    (clk_hz => 1.0e6, baud => 62.5e3, name => "slow  "));
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (CLK_HZ : real := 1.0e6; BAUD : real := 125.0e3);
  port (clk, rst : in std_logic;
        start : in std_logic;
        data : in std_logic_vector(7 downto 0);
        tx : out std_logic;
        status : out uart_status_t);
end entity;

architecture fsm of uart_tx is
  constant DIV : positive := integer(CLK_HZ / BAUD);
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state, next_state : state_t := IDLE;
  signal tick_cnt : natural range 0 to DIV - 1 := 0;
  signal bit_idx : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
  signal frames : natural := 0;
  signal tick : std_logic;
begin
  tick <= '1' when tick_cnt = DIV - 1 else '0';

  comb : process (state, start, tick, bit_idx)
  begin
    next_state <= state;
    case state is
      when IDLE =>
        if start = '1' then next_state <= START_BIT; end if;
      when START_BIT =>
        if tick = '1' then next_state <= DATA_BITS; end if;
      when DATA_BITS =>
        if tick = '1' and bit_idx = 7 then next_state <= STOP_BIT; end if;
      when STOP_BIT =>
        if tick = '1' then next_state <= IDLE; end if;
    end case;
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE;
        tick_cnt <= 0;
        bit_idx <= 0;
      else
        state <= next_state;
        if state = IDLE then
          tick_cnt <= 0;
          if start = '1' then shreg <= data; end if;
        elsif tick = '1' then
          tick_cnt <= 0;
          if state = DATA_BITS then
            shreg <= '0' & shreg(7 downto 1);
            bit_idx <= (bit_idx + 1) mod 8;
          end if;
          if state = STOP_BIT then frames <= frames + 1; end if;
        else
          tick_cnt <= tick_cnt + 1;
        end if;
      end if;
    end if;
  end process;

  with state select tx <=
    '0' when START_BIT,
    shreg(0) when DATA_BITS,
    '1' when others;
  status.busy <= '0' when state = IDLE else '1';
  status.frames <= frames;
  status.last <= data;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity uart_rx is
  generic (DIV : positive);
  port (clk : in std_logic; rx : in std_logic;
        data : out std_logic_vector(7 downto 0); valid : out std_logic; framing_error : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t := IDLE;
begin
  process (clk)
    variable cnt : natural := 0;
    variable idx : natural := 0;
    variable sh : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      valid <= '0';
      framing_error <= '0';
      case state is
        when IDLE =>
          if rx = '0' then state <= START_BIT; cnt := 0; end if;
        when START_BIT =>
          cnt := cnt + 1;
          if cnt = DIV / 2 then state <= DATA_BITS; cnt := 0; idx := 0; end if;
        when DATA_BITS =>
          cnt := cnt + 1;
          if cnt = DIV then
            cnt := 0;
            sh := rx & sh(7 downto 1);
            if idx = 7 then state <= STOP_BIT; else idx := idx + 1; end if;
          end if;
        when STOP_BIT =>
          cnt := cnt + 1;
          if cnt = DIV then
            state <= IDLE;
            data <= sh;
            valid <= rx;
            framing_error <= not rx;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use work.uart_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start : std_logic := '0';
  signal data, rx_data, rx_data2 : std_logic_vector(7 downto 0) := x"00";
  signal tx, tx2 : std_logic;
  signal busy, busy2 : std_logic;
  signal last_seen, last_seen2 : std_logic_vector(7 downto 0);
  signal frames, frames2 : natural;
  signal rx_valid, rx_valid2 : std_logic;
  signal done : boolean := false;
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant message : byte_array := (x"48", x"69", x"21", x"A5");
begin
  clk <= not clk after 500 ns when not done;

  u_fast : entity work.uart_tx
    generic map (CLK_HZ => SETTINGS(0).clk_hz, BAUD => SETTINGS(0).baud)
    port map (clk => clk, rst => rst, start => start, data => data, tx => tx,
              status.busy => busy, status.frames => frames, status.last => last_seen);
  u_slow : entity work.uart_tx
    generic map (SETTINGS(1).clk_hz, SETTINGS(1).baud)
    port map (clk, rst, start, data, tx2, status.busy => busy2, status.frames => frames2,
              status.last => last_seen2);
  u_rx : entity work.uart_rx generic map (DIV => 8)
    port map (clk => clk, rx => tx, data => rx_data, valid => rx_valid, framing_error => open);
  u_rx2 : entity work.uart_rx generic map (DIV => 16)
    port map (clk, tx2, rx_data2, rx_valid2, open);

  stim : process
  begin
    wait for 2 us;
    rst <= '0';
    for i in message'range loop
      wait until rising_edge(clk);
      data <= message(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until busy = '0' and busy2 = '0';
    end loop;
    wait for 5 us;
    report SETTINGS(0).name & "frames " & integer'image(frames) & ", " & SETTINGS(1).name & "frames "
      & integer'image(frames2);
    done <= true;
    wait;
  end process;

  check : process
    variable n : natural := 0;
  begin
    wait on rx_valid, rx_valid2;
    if rx_valid = '1' then
      report "fast received " & integer'image(conv_integer(unsigned(rx_data))) & " at " & time'image(now);
      assert rx_data = message(n) severity error;
      n := n + 1;
    end if;
    if rx_valid2 = '1' then
      report "slow received " & integer'image(conv_integer(signed(rx_data2)));
    end if;
  end process;
end architecture;
