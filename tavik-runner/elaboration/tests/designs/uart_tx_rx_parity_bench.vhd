library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive; PARITY_EVEN : boolean := true);
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    start : in  std_logic;
    data  : in  std_logic_vector(7 downto 0);
    busy  : out std_logic;
    txd   : out std_logic);
end entity uart_tx;

architecture rtl of uart_tx is
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal state : state_t := idle;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
  signal count : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal index : natural range 0 to 7 := 0;
  signal par   : std_logic := '0';
begin
  busy <= '0' when state = idle else '1';

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        txd   <= '1';
      else
        case state is
          when idle =>
            txd <= '1';
            if start = '1' then
              shreg <= data;
              par   <= xor data when PARITY_EVEN else not (xor data);
              state <= start_bit;
              count <= 0;
            end if;
          when start_bit =>
            txd <= '0';
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              index <= 0;
              state <= data_bits;
            else
              count <= count + 1;
            end if;
          when data_bits =>
            txd <= shreg(index);
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              if index = 7 then
                state <= parity_bit;
              else
                index <= index + 1;
              end if;
            else
              count <= count + 1;
            end if;
          when parity_bit =>
            txd <= par;
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              state <= stop_bit;
            else
              count <= count + 1;
            end if;
          when stop_bit =>
            txd <= '1';
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              state <= idle;
            else
              count <= count + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity uart_rx is
  generic (CLKS_PER_BIT : positive; PARITY_EVEN : boolean := true);
  port (
    clk        : in  std_logic;
    rxd        : in  std_logic;
    valid      : out std_logic;
    data       : out std_logic_vector(7 downto 0);
    parity_err : out std_logic);
end entity uart_rx;

architecture rtl of uart_rx is
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal state : state_t := idle;
  signal count : natural := 0;
  signal index : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
  signal rx_sync : std_logic_vector(1 downto 0) := "11";
begin
  process (clk)
    variable expected : std_logic;
  begin
    if rising_edge(clk) then
      rx_sync <= rx_sync(0) & rxd;
      valid <= '0';
      case state is
        when idle =>
          if rx_sync(1) = '0' then
            state <= start_bit;
            count <= 0;
          end if;
        when start_bit =>
          if count = CLKS_PER_BIT / 2 - 1 then
            if rx_sync(1) = '0' then
              count <= 0;
              index <= 0;
              state <= data_bits;
            else
              state <= idle;
            end if;
          else
            count <= count + 1;
          end if;
        when data_bits =>
          if count = CLKS_PER_BIT - 1 then
            count <= 0;
            shreg(index) <= rx_sync(1);
            if index = 7 then
              state <= parity_bit;
            else
              index <= index + 1;
            end if;
          else
            count <= count + 1;
          end if;
        when parity_bit =>
          if count = CLKS_PER_BIT - 1 then
            count <= 0;
            expected := xor shreg;
            if not PARITY_EVEN then
              expected := not expected;
            end if;
            parity_err <= expected xor rx_sync(1);
            state <= stop_bit;
          else
            count <= count + 1;
          end if;
        when stop_bit =>
          if count = CLKS_PER_BIT - 1 then
            count <= 0;
            state <= idle;
            data  <= shreg;
            valid <= '1';
            assert rx_sync(1) = '1' report "framing error" severity error;
          else
            count <= count + 1;
          end if;
      end case;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  constant CPB    : positive := 8;
  constant PERIOD : time := 10 ns;
  signal clk   : std_logic := '0';
  signal rst   : std_logic := '1';
  signal start : std_logic := '0';
  signal data  : std_logic_vector(7 downto 0) := (others => '0');
  signal busy  : std_logic;
  signal line  : std_logic;
  signal valid : std_logic;
  signal rdata : std_logic_vector(7 downto 0);
  signal perr  : std_logic;
  signal done  : boolean := false;

  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant bytes : byte_array := (x"00", x"A5", x"5A", x"FF", x"01", x"80", x"3C");
  signal received : natural := 0;
begin
  clk <= not clk after PERIOD / 2 when not done;

  tx : entity work.uart_tx
    generic map (CLKS_PER_BIT => CPB)
    port map (clk => clk, rst => rst, start => start, data => data, busy => busy, txd => line);

  rx : entity work.uart_rx
    generic map (CLKS_PER_BIT => CPB)
    port map (clk => clk, rxd => line, valid => valid, data => rdata, parity_err => perr);

  stimulus : process
  begin
    wait for 3 * PERIOD;
    wait until rising_edge(clk);
    rst <= '0';
    for i in bytes'range loop
      wait until rising_edge(clk) and busy = '0';
      data  <= bytes(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '1';
    end loop;
    wait until rising_edge(clk) and busy = '0';
    wait for 20 * PERIOD;
    report "sent " & integer'image(bytes'length) & ", received " & integer'image(received);
    assert received = bytes'length report "lost bytes" severity failure;
    done <= true;
    wait;
  end process;

  checker : process
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) and valid = '1';
    assert rdata = bytes(n)
      report "byte " & integer'image(n) & ": got " & to_hstring(rdata) & ", expected " & to_hstring(bytes(n))
      severity error;
    assert perr = '0' report "parity error on byte " & integer'image(n) severity error;
    report "byte " & integer'image(n) & " = x" & to_hstring(rdata) & " at " & time'image(now);
    n := n + 1;
    received <= n;
  end process;
end architecture bench;
