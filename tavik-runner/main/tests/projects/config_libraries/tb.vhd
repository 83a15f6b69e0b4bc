library common;
context common.common_ctx;
entity tb is
end entity tb;
architecture sim of tb is
  component acc is
    port (clk : in std_ulogic; d : in word_t; total : out word_t);
  end component acc;
  signal clk : std_ulogic := '0';
  signal d, total : word_t := ZERO_WORD;
begin
  dut : acc port map (clk, d, total);
  process
  begin
    d <= x"50";
    for i in 1 to 4 loop
      wait for 5 ns; clk <= '1';
      wait for 5 ns; clk <= '0';
      report "total=" & integer'image(to_integer(unsigned(total)));
    end loop;
    std.env.finish;
  end process;
end architecture sim;
