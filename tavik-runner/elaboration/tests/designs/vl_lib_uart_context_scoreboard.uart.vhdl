library vl;
context vl.vl_context;

-- a UART transmitter model: 8N1, one character per command toggle
entity uart_tx_bfm is
  generic (bit_time : time := 80 ns);
  port (byte : in std_logic_vector(7 downto 0); go : in boolean; txd : out std_logic := '1'; done : out boolean := false);
end entity;

architecture model of uart_tx_bfm is
begin
  process
  begin
    wait on go;
    log("send " & byte_str(byte), DEBUG, "uart_tx");
    txd <= '0';
    wait for bit_time;
    for i in 0 to 7 loop
      txd <= byte(i);
      wait for bit_time;
    end loop;
    txd <= '1';
    wait for bit_time;
    done <= not done;
  end process;
end architecture;

library vl;
context vl.vl_context;

entity uart_rx_monitor is
  generic (bit_time : time := 80 ns);
  port (rxd : in std_logic; byte : out std_logic_vector(7 downto 0); valid : out boolean := false);
end entity;

architecture model of uart_rx_monitor is
begin
  process
    variable b : std_logic_vector(7 downto 0);
  begin
    wait until falling_edge(rxd);
    wait for bit_time / 2;
    alert_if(rxd /= '0', "false start bit", WARNING, "uart_rx");
    for i in 0 to 7 loop
      wait for bit_time;
      b(i) := rxd;
    end loop;
    wait for bit_time;
    alert_if(rxd /= '1', "framing error on " & byte_str(b), ERROR, "uart_rx");
    byte <= b;
    valid <= not valid;
  end process;
end architecture;
