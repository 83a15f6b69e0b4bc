library vl, vip;
context vl.vl_context;

entity tb is
  generic (bit_time : time := 80 ns; corrupt : natural := 3);
end entity;

architecture sim of tb is
  shared variable sb : vl.byte_sb_pkg.sb_t;
  signal byte, rx_byte : std_logic_vector(7 downto 0) := (others => '0');
  signal go, done, rx_valid : boolean := false;
  signal txd, line_d : std_logic;
  signal glitch : std_logic := '0';
begin
  tx : entity vip.uart_tx_bfm generic map (bit_time => bit_time)
    port map (byte => byte, go => go, txd => txd, done => done);
  line_d <= txd xor glitch;
  rx : entity vip.uart_rx_monitor generic map (bit_time => bit_time)
    port map (rxd => line_d, byte => rx_byte, valid => rx_valid);

  stim : process
    constant msg : string := "Hi VHDL";
  begin
    logger.set_enabled(DEBUG, true);
    for i in msg'range loop
      byte <= std_logic_vector(to_unsigned(character'pos(msg(i)), 8));
      sb.push(std_logic_vector(to_unsigned(character'pos(msg(i)), 8)));
      go <= not go;
      if i = corrupt then
        wait for bit_time * 3.5;
        glitch <= '1', '0' after bit_time;
      end if;
      wait on done;
      logger.set_enabled(DEBUG, false);
    end loop;
    wait for bit_time;
    log("pending " & integer'image(sb.pending) & ", debug lines " & integer'image(logger.count(DEBUG)));
    logger.final_report(expected_errors => 1);
    wait;
  end process;

  check : process (rx_valid)
  begin
    if now > 0 ns then
      sb.check(rx_byte);
    end if;
  end process;
end architecture;
