library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library soc_lib;

entity tb is
end entity tb;

architecture sim of tb is
  constant N : positive := 3;
  signal clk      : std_logic := '0';
  signal rst      : std_logic := '1';
  signal push     : std_logic_vector(0 to N - 1) := (others => '0');
  signal data     : std_logic_vector(7 downto 0) := (others => '0');
  signal rx_valid : std_logic_vector(0 to N - 1);
  signal rx_data  : std_logic_vector(8 * N - 1 downto 0);
  signal done     : boolean := false;
  signal fin      : boolean_vector(0 to N - 1) := (others => false);
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MSG : byte_array := (x"55", x"A3", x"00", x"FF", x"3C");
begin
  clk <= not clk after 5 ns when not done;

  dut : configuration soc_lib.uart_top_cfg
    generic map (N_CHAN => N, CLKS => (2, 3, 4))
    port map (clk => clk, rst => rst, push => push, data => data, rx_valid => rx_valid,
              rx_data => rx_data);

  stim : process
  begin
    wait for 25 ns;
    rst <= '0';
    for c in 0 to N - 1 loop
      for i in MSG'range loop
        wait until falling_edge(clk);
        push(c) <= '1';
        data    <= MSG(i);
        wait until falling_edge(clk);
        push(c) <= '0';
        if i = 2 then
          wait for 400 ns;
        end if;
      end loop;
    end loop;
    wait;
  end process stim;

  done <= fin = (fin'range => true) after 100 ns;

  mon : for c in 0 to N - 1 generate
    process
      variable got : std_logic_vector(7 downto 0);
    begin
      for i in MSG'range loop
        wait until rising_edge(clk) and rx_valid(c) = '1';
        got := rx_data(8 * c + 7 downto 8 * c);
        report "channel " & integer'image(c) & " byte " & integer'image(i) & " = " & to_hstring(got)
          & " at " & time'image(now);
        assert got = MSG(i) report "mismatch" severity error;
      end loop;
      fin(c) <= true;
      wait;
    end process;
  end generate mon;
end architecture sim;
