-- A UART transmitter checked by a receiving process that samples the line in mid-bit, with a watchdog
-- that fails the run when the stimulus hangs (the run sets HANG).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4);
  port (clk : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx : out std_logic := '1'; busy : out std_logic := '0');
end entity;

architecture rtl of uart_tx is
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t := IDLE;
begin
  process (clk)
    variable count : natural range 0 to CLKS_PER_BIT - 1 := 0;
    variable bit_index : natural range 0 to 7 := 0;
    variable shift : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      case state is
        when IDLE =>
          tx <= '1';
          busy <= '0';
          if start = '1' then
            shift := data;
            state <= START_BIT;
            busy <= '1';
            count := 0;
          end if;
        when START_BIT =>
          tx <= '0';
          if count = CLKS_PER_BIT - 1 then
            count := 0;
            bit_index := 0;
            state <= DATA_BITS;
          else
            count := count + 1;
          end if;
        when DATA_BITS =>
          tx <= shift(bit_index);
          if count = CLKS_PER_BIT - 1 then
            count := 0;
            if bit_index = 7 then
              state <= STOP_BIT;
            else
              bit_index := bit_index + 1;
            end if;
          else
            count := count + 1;
          end if;
        when STOP_BIT =>
          tx <= '1';
          if count = CLKS_PER_BIT - 1 then
            count := 0;
            state <= IDLE;
          else
            count := count + 1;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (CLK_PERIOD : time := 10 ns; BAUD_CLKS : positive := 4; TIMEOUT : time := 5 us; HANG : boolean := false);
end entity;

architecture sim of tb is
  constant BIT_TIME : time := CLK_PERIOD * BAUD_CLKS;
  signal clk : std_logic := '0';
  signal start : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal tx, busy : std_logic;
  signal done : boolean := false;
  signal rx_count : natural := 0;

  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MESSAGE : byte_array := (x"48", x"69", x"21", x"00", x"FF");
begin
  clk <= not clk after CLK_PERIOD / 2;

  dut : entity work.uart_tx generic map (CLKS_PER_BIT => BAUD_CLKS) port map (clk, start, data, tx, busy);

  watchdog : process
  begin
    wait for TIMEOUT;
    if not done then
      report "watchdog: test bench timed out after " & to_string(TIMEOUT, us) & ", " & integer'image(rx_count)
        & " bytes received" severity failure;
    end if;
    wait;
  end process;

  -- receive the serial line, sampling in the middle of every bit
  receiver : process
    variable b : std_logic_vector(7 downto 0);
    variable index : natural := 0;
    variable t_start : time;
  begin
    wait until falling_edge(tx);
    t_start := now;
    wait for BIT_TIME / 2;
    assert tx = '0' report "start bit glitch at " & time'image(t_start) severity error;
    for i in 0 to 7 loop
      wait for BIT_TIME;
      b(i) := tx;
    end loop;
    wait for BIT_TIME;
    assert tx = '1' report "missing stop bit" severity error;
    assert tx'stable(BIT_TIME / 2 - 1 ns) report "stop bit not stable" severity warning;
    if index <= MESSAGE'high then
      if b /= MESSAGE(index) then
        report "byte " & integer'image(index) & ": got " & to_hstring(b) & ", expected " & to_hstring(MESSAGE(index))
          severity error;
      else
        report "byte " & integer'image(index) & " = 0x" & to_hstring(b) & " '" & character'val(to_integer(unsigned(b)))
          & "' after " & to_string(now - t_start, ns);
      end if;
    end if;
    index := index + 1;
    rx_count <= index;
  end process;

  stim : process
  begin
    wait for 3 * CLK_PERIOD;
    for i in MESSAGE'range loop
      wait until rising_edge(clk) and busy = '0';
      data <= MESSAGE(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
      wait until busy = '0' for 20 * BIT_TIME;
      assert busy = '0' report "transmitter stuck busy" severity failure;
    end loop;
    if HANG then
      wait until busy = '1';
    end if;
    wait for 2 * BIT_TIME;
    done <= true;
    report "sent " & integer'image(MESSAGE'length) & " bytes, received " & integer'image(rx_count) & " at " & to_string(now, us);
    std.env.finish;
    wait;
  end process;
end architecture;
