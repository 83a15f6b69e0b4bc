-- A behavioural stand-in for a channel: the pushed bytes come out in order, one a frame time.
context work.soc_ctx;

architecture model of uart_chan is
begin
  process (clk)
    type queue_t is array (0 to 15) of std_logic_vector(7 downto 0);
    variable queue      : queue_t;
    variable head, tail : natural range 0 to 15 := 0;
    variable count      : natural range 0 to 16 := 0;
    variable timer      : natural := 0;
  begin
    if rising_edge(clk) then
      rx_valid <= '0';
      if push = '1' then
        queue(tail) := push_data;
        tail        := (tail + 1) mod 16;
        count       := count + 1;
      end if;
      if count > 0 then
        if timer = 11 * CLKS then
          rx_data  <= queue(head);
          rx_valid <= '1';
          head     := (head + 1) mod 16;
          count    := count - 1;
          timer    := 0;
        else
          timer := timer + 1;
        end if;
      end if;
    end if;
  end process;
end architecture model;
