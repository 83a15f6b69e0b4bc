library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library uart_lib;
use uart_lib.uart_pkg.all;

entity tb_uart is
  generic (CLK_HZ : positive := 1_000_000; BAUD : positive := 115_200);
end entity tb_uart;

architecture sim of tb_uart is
  constant PERIOD : time := 1 sec / CLK_HZ;
  constant CPB    : positive := cycles_per_bit(CLK_HZ, BAUD);
  constant MESSAGE : byte_array := (x"55", x"A3", x"00", x"FF", x"3C");
  signal clk       : std_ulogic := '0';
  signal rst       : std_ulogic := '1';
  signal tx_data   : byte_t := (others => '0');
  signal start     : std_ulogic := '0';
  signal busy      : std_ulogic;
  signal line      : std_ulogic;
  signal rx_data   : byte_t;
  signal rx_valid  : std_ulogic;
  signal perr, ferr : std_ulogic;
  signal received  : natural := 0;
  signal done      : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not done;

  tx : entity uart_lib.uart_tx
    generic map (CLKS_PER_BIT => CPB, PARITY => true)
    port map (clk => clk, rst => rst, data => tx_data, start => start, busy => busy, txd => line);

  rx : entity uart_lib.uart_rx
    generic map (CLKS_PER_BIT => CPB, PARITY => true)
    port map (clk => clk, rst => rst, rxd => line, data => rx_data, valid => rx_valid,
              parity_err => perr, frame_err => ferr);

  stimulus : process
  begin
    report "cycles per bit " & integer'image(CPB);
    wait for 3 * PERIOD;
    rst <= '0';
    for i in MESSAGE'range loop
      wait until rising_edge(clk) and busy = '0';
      tx_data <= MESSAGE(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
    end loop;
    if received /= MESSAGE'length then
      wait until received = MESSAGE'length for 2 ms;
    end if;
    assert received = MESSAGE'length report "only " & integer'image(received) & " bytes received"
      severity failure;
    report "loopback done at " & time'image(now);
    done <= true;
    wait;
  end process;

  check : process (clk)
  begin
    if rising_edge(clk) and rx_valid = '1' then
      assert rx_data = MESSAGE(received)
        report "byte " & integer'image(received) & ": got " & to_hstring(rx_data) & ", expected " &
               to_hstring(MESSAGE(received)) severity error;
      assert perr = '0' and ferr = '0' report "line error" severity error;
      report "rx " & to_hstring(rx_data) & " parity " & std_ulogic'image(parity_of(rx_data));
      received <= received + 1;
    end if;
  end process;
end architecture sim;
