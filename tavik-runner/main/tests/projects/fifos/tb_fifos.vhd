library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library fifo_lib;
use fifo_lib.gray_pkg.all;

entity tb_fifos is
end entity tb_fifos;

architecture sim of tb_fifos is
  constant W : positive := 12;
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal wr_en, rd_en : std_ulogic := '0';
  signal wr_data, rd_data : std_ulogic_vector(W - 1 downto 0) := (others => '0');
  signal full, empty, afull, aempty : std_ulogic;
  signal level : natural range 0 to 6;

  signal wclk, rclk : std_ulogic := '0';
  signal arst : std_ulogic := '1';
  signal awr, ard : std_ulogic := '0';
  signal awdata, ardata : std_ulogic_vector(7 downto 0) := (others => '0');
  signal afull_a, aempty_a : std_ulogic;
  signal done : boolean := false;
  signal sync_done : boolean := false;
begin
  clk <= not clk after 5 ns when not sync_done;
  wclk <= not wclk after 4 ns when not done;
  rclk <= not rclk after 7 ns when not done;

  dut : entity fifo_lib.sync_fifo
    generic map (WIDTH => W, DEPTH => 6, AF_LEVEL => 5, AE_LEVEL => 1)
    port map (clk => clk, rst => rst, wr_en => wr_en, wr_data => wr_data, rd_en => rd_en,
              rd_data => rd_data, full => full, empty => empty, almost_full => afull,
              almost_empty => aempty, level => level);

  sync_test : process
  begin
    wait until falling_edge(clk);
    rst <= '0';
    assert empty = '1' and aempty = '1' report "not empty after reset" severity error;
    for i in 1 to 7 loop
      wr_data <= std_ulogic_vector(to_unsigned(i * 100, W));
      wr_en <= '1';
      wait until falling_edge(clk);
      report "wrote " & integer'image(i) & " level=" & integer'image(level) & " full=" &
             std_ulogic'image(full) & " afull=" & std_ulogic'image(afull);
    end loop;
    wr_en <= '0';
    assert full = '1' report "not full after 7 writes" severity error;
    rd_en <= '1';
    for i in 1 to 6 loop
      assert unsigned(rd_data) = i * 100
        report "read " & integer'image(to_integer(unsigned(rd_data))) & " expected " & integer'image(i * 100)
        severity error;
      wait until falling_edge(clk);
    end loop;
    rd_en <= '0';
    assert empty = '1' report "not empty after 6 reads" severity error;
    report "sync fifo ok, level " & integer'image(level);
    sync_done <= true;
    wait;
  end process;

  afifo : entity fifo_lib.async_fifo
    generic map (WIDTH => 8, ADDR_BITS => 2)
    port map (wr_clk => wclk, wr_rst => arst, wr_en => awr, wr_data => awdata, full => afull_a,
              rd_clk => rclk, rd_rst => arst, rd_en => ard, rd_data => ardata, empty => aempty_a);

  producer : process
    variable n : natural := 0;
  begin
    wait for 30 ns;
    arst <= '0';
    while n < 20 loop
      wait until falling_edge(wclk);
      if afull_a = '0' then
        awr <= '1';
        awdata <= std_ulogic_vector(to_unsigned(n * 7 mod 256, 8));
        n := n + 1;
      else
        awr <= '0';
      end if;
    end loop;
    wait until falling_edge(wclk);
    awr <= '0';
    wait;
  end process;

  consumer : process
    variable n : natural := 0;
    variable errors : natural := 0;
  begin
    wait for 30 ns;
    while n < 20 loop
      wait until rising_edge(rclk);
      if aempty_a = '0' then
        if unsigned(ardata) /= n * 7 mod 256 then
          errors := errors + 1;
        end if;
        ard <= '1';
        n := n + 1;
        wait until rising_edge(rclk);
        ard <= '0';
      end if;
    end loop;
    report "async fifo: 20 words, " & integer'image(errors) & " errors, gray(5)=" &
           to_string(bin_to_gray(to_unsigned(5, 4))) & " back=" &
           integer'image(to_integer(gray_to_bin(bin_to_gray(to_unsigned(11, 4))))) & " at " & time'image(now);
    assert errors = 0 severity failure;
    done <= true;
    wait;
  end process;
end architecture sim;
