-- A UART (8N1, generic baud divider, 16x oversampling receiver) with a generic-depth FIFO between the
-- receiver and the transmitter, wired as an echo device. The bench sends a string through a
-- serial-line procedure, collects the echoed characters with a receiving process and compares them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 4);
  port (clk, rst : in std_logic;
        wr : in std_logic; din : in std_logic_vector(WIDTH - 1 downto 0);
        rd : in std_logic; dout : out std_logic_vector(WIDTH - 1 downto 0);
        empty, full : out std_logic; overflow : out std_logic);
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  empty <= '1' when count = 0 else '0';
  full <= '1' when count = DEPTH else '0';
  dout <= mem(tail);

  process (clk)
    variable n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        head <= 0;
        tail <= 0;
        count <= 0;
        overflow <= '0';
      else
        n := count;
        if rd = '1' and n > 0 then
          tail <= (tail + 1) mod DEPTH;
          n := n - 1;
        end if;
        if wr = '1' then
          if count = DEPTH then
            overflow <= '1';
          else
            mem(head) <= din;
            head <= (head + 1) mod DEPTH;
            n := n + 1;
          end if;
        end if;
        count <= n;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive);
  port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        busy : out std_logic; txd : out std_logic);
end entity;

architecture rtl of uart_tx is
  signal shreg : std_logic_vector(9 downto 0) := (others => '1');
  signal bits_left : natural range 0 to 10 := 0;
  signal tick : natural range 0 to CLKS_PER_BIT - 1 := 0;
begin
  busy <= '1' when bits_left /= 0 else '0';
  txd <= shreg(0);

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        shreg <= (others => '1');
        bits_left <= 0;
      elsif bits_left = 0 then
        if start = '1' then
          shreg <= '1' & data & '0';
          bits_left <= 10;
          tick <= 0;
        end if;
      elsif tick = CLKS_PER_BIT - 1 then
        tick <= 0;
        shreg <= '1' & shreg(9 downto 1);
        bits_left <= bits_left - 1;
      else
        tick <= tick + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_rx is
  generic (CLKS_PER_BIT : positive);
  port (clk, rst : in std_logic; rxd : in std_logic;
        valid : out std_logic; data : out std_logic_vector(7 downto 0); framing_error : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t := IDLE;
  signal rx_sync : std_logic_vector(1 downto 0) := "11";
  signal count : natural range 0 to CLKS_PER_BIT := 0;
  signal bit_idx : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0);
begin
  process (clk)
    variable rx : std_logic;
  begin
    if rising_edge(clk) then
      rx_sync <= rx_sync(0) & rxd;
      rx := rx_sync(1);
      valid <= '0';
      if rst = '1' then
        state <= IDLE;
        framing_error <= '0';
      else
        case state is
          when IDLE =>
            if rx = '0' then
              state <= START_BIT;
              count <= 0;
            end if;
          when START_BIT =>
            if count = CLKS_PER_BIT / 2 - 1 then
              if rx = '0' then
                state <= DATA_BITS;
                count <= 0;
                bit_idx <= 0;
              else
                state <= IDLE;
              end if;
            else
              count <= count + 1;
            end if;
          when DATA_BITS =>
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              shreg <= rx & shreg(7 downto 1);
              if bit_idx = 7 then
                state <= STOP_BIT;
              else
                bit_idx <= bit_idx + 1;
              end if;
            else
              count <= count + 1;
            end if;
          when STOP_BIT =>
            if count = CLKS_PER_BIT - 1 then
              state <= IDLE;
              if rx = '1' then
                valid <= '1';
                data <= shreg;
              else
                framing_error <= '1';
              end if;
            else
              count <= count + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity uart_echo is
  generic (CLKS_PER_BIT : positive; FIFO_DEPTH : positive);
  port (clk, rst, rxd : in std_logic; txd : out std_logic; overflow, framing_error : out std_logic);
end entity;

architecture struct of uart_echo is
  signal rx_valid, tx_busy, empty, full, rd, start : std_logic;
  signal rx_data, fifo_out : std_logic_vector(7 downto 0);
begin
  rx : entity work.uart_rx generic map (CLKS_PER_BIT) port map (clk, rst, rxd, rx_valid, rx_data, framing_error);
  buf : entity work.fifo generic map (8, FIFO_DEPTH)
    port map (clk, rst, rx_valid, rx_data, rd, fifo_out, empty, full, overflow);
  tx : entity work.uart_tx generic map (CLKS_PER_BIT) port map (clk, rst, start, fifo_out, tx_busy, txd);

  pump : process (all)
  begin
    start <= not empty and not tx_busy and not rst;
    rd <= not empty and not tx_busy and not rst;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant CLK_PERIOD : time := 10 ns;
  constant CLKS_PER_BIT : positive := 8;
  constant BIT_TIME : time := CLKS_PER_BIT * CLK_PERIOD;
  constant MESSAGE : string := "Hello, UART!";
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal rxd : std_logic := '1';
  signal txd, overflow, framing_error : std_logic;
  signal received : string(1 to MESSAGE'length) := (others => ' ');
  signal received_count : natural := 0;
  signal stop : boolean := false;
begin
  clk <= not clk after CLK_PERIOD / 2 when not stop else '0';
  rst <= '0' after 3 * CLK_PERIOD;

  dut : entity work.uart_echo generic map (CLKS_PER_BIT, 4) port map (clk, rst, rxd, txd, overflow, framing_error);

  send : process
    procedure send_char(c : character) is
      constant b : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(character'pos(c), 8));
    begin
      rxd <= '0';
      wait for BIT_TIME;
      for i in 0 to 7 loop
        rxd <= b(i);
        wait for BIT_TIME;
      end loop;
      rxd <= '1';
      wait for BIT_TIME;
    end procedure;
  begin
    wait for 5 * CLK_PERIOD;
    for i in MESSAGE'range loop
      send_char(MESSAGE(i));
    end loop;
    wait;
  end process;

  -- Samples the echoed line in the middle of each bit.
  listen : process
    variable b : std_logic_vector(7 downto 0);
  begin
    for n in 1 to MESSAGE'length loop
      wait until falling_edge(txd);
      wait for BIT_TIME / 2;
      assert txd = '0' report "glitch on the start bit" severity error;
      for i in 0 to 7 loop
        wait for BIT_TIME;
        b(i) := txd;
      end loop;
      wait for BIT_TIME;
      assert txd = '1' report "missing stop bit" severity error;
      received(n) <= character'val(to_integer(unsigned(b)));
      received_count <= n;
    end loop;
    wait for 0 ns;
    report "echo: """ & received & """ at " & time'image(now);
    assert received = MESSAGE report "echo differs" severity error;
    assert overflow = '0' and framing_error = '0' report "fifo overflow or framing error" severity error;
    stop <= true;
    wait;
  end process;

  watchdog : process
  begin
    wait for 200 us;
    assert stop report "timeout after " & integer'image(received_count) & " characters" severity failure;
    wait;
  end process;
end architecture;
