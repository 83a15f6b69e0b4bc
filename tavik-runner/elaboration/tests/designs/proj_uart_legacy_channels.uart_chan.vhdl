-- One serial channel: a FIFO in front of a transmitter looped back into a receiver.
context work.soc_ctx;

entity uart_chan is
  generic (CLKS : positive := 4);
  port (
    clk, rst  : in  std_logic;
    push      : in  std_logic;
    push_data : in  std_logic_vector(7 downto 0);
    rx_valid  : out std_logic;
    rx_data   : out std_logic_vector(7 downto 0)
  );
end entity uart_chan;

architecture rtl of uart_chan is
  signal f_data            : std_logic_vector(7 downto 0);
  signal f_empty, f_full   : std_logic;
  signal tx_busy, tx_start : std_logic;
  signal line              : std_logic;
  signal pop               : std_logic;
begin
  assert false report "channel " & rtl'path_name & " at " & integer'image(CLKS) & " clocks a bit"
    severity note;

  u_fifo : sync_fifo
    generic map (WIDTH => 8, DEPTH => 4)
    port map (clk => clk, rst => rst, wr => push, din => push_data, rd => pop, dout => f_data,
              empty => f_empty, full => f_full);

  -- start the transmitter once a cycle after it went idle
  starter : process (clk)
  begin
    if rising_edge(clk) then
      pop <= '0';
      tx_start <= '0';
      if rst = '0' and f_empty = '0' and tx_busy = '0' and tx_start = '0' and pop = '0' then
        tx_start <= '1';
        pop      <= '1';
      end if;
    end if;
  end process starter;

  u_tx : uart_tx
    generic map (CLKS_PER_BIT => CLKS)
    port map (clk => clk, rst => rst, start => tx_start, data => f_data, busy => tx_busy,
              txd => line);

  u_rx : uart_rx
    generic map (CLKS_PER_BIT => CLKS)
    port map (clk => clk, rst => rst, rxd => line, valid => rx_valid, data => rx_data);
end architecture rtl;
