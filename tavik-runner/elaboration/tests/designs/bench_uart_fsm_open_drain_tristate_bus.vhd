library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (BIT_TIME : time := 10 ns);
  port (start : in std_logic; data : in std_logic_vector(7 downto 0); tx : out std_logic; busy : out std_logic);
end entity;

architecture beh of uart_tx is
  type state_t is (idle, start_bit, data_bits, stop_bit);
  signal state : state_t := idle;
begin
  process
    variable idx : natural range 0 to 7;
  begin
    tx <= '1';
    busy <= '0';
    wait until start = '1';
    busy <= '1';
    state <= start_bit;
    tx <= '0';
    wait for BIT_TIME;
    state <= data_bits;
    for i in 0 to 7 loop
      tx <= data(i);
      wait for BIT_TIME;
    end loop;
    state <= stop_bit;
    tx <= '1';
    wait for BIT_TIME;
    state <= idle;
  end process;

  process (state)
  begin
    report "tx state " & state_t'image(state) & " pos " & integer'image(state_t'pos(state));
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity od_driver is
  port (en : in std_logic; line_io : inout std_logic);
end entity;

architecture rtl of od_driver is
begin
  line_io <= '0' when en = '1' else 'Z';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal start : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"A5";
  signal tx, busy : std_logic;
  signal sda : std_logic;
  signal en : std_logic_vector(1 to 3) := "000";
  signal bus8 : std_logic_vector(7 downto 0);
  signal oe_a, oe_b : std_logic := '0';
  type color is (red, green, blue);
  signal col : color := color'value("green");
begin
  tx_u : entity work.uart_tx generic map (BIT_TIME => 10 ns) port map (start, data, tx, busy);

  sda <= 'H';
  drivers : for i in en'range generate
    d : entity work.od_driver port map (en => en(i), line_io => sda);
  end generate;

  bus8 <= x"3C" when oe_a = '1' else (others => 'Z');
  bus8 <= x"C3" when oe_b = '1' else (others => 'Z');

  rx : process
    variable shreg : std_logic_vector(7 downto 0);
  begin
    wait until falling_edge(tx);
    wait for 15 ns;
    for i in 0 to 7 loop
      shreg(i) := tx;
      wait for 10 ns;
    end loop;
    report "received " & to_hstring(shreg) & " stop=" & std_logic'image(tx);
    wait;
  end process;

  stim : process
  begin
    start <= '1';
    wait for 1 ns;
    start <= '0';
    report "sda=" & std_logic'image(sda) & " x01=" & std_logic'image(to_x01(sda)) & " bus=" & to_string(bus8);
    en <= "010";
    oe_a <= '1';
    wait for 1 ns;
    report "sda=" & std_logic'image(sda) & " bus=" & to_string(bus8) & " busy=" & to_string(busy);
    oe_b <= '1';
    en <= "000";
    wait for 1 ns;
    report "sda=" & std_logic'image(sda) & " bus=" & to_string(bus8) & " is_x=" & boolean'image(is_x(bus8));
    oe_a <= '0';
    wait for 1 ns;
    report "bus=" & to_hstring(bus8) & " col=" & color'image(col) & " succ=" & color'image(color'succ(col))
      & " " & color'image(color'rightof(col)) & " high=" & color'image(color'high);
    wait until busy = '0';
    wait for 1 ns;
    report "done at " & time'image(now) & " " & integer'image(color'pos(color'value("BLUE")));
    wait;
  end process;
end architecture;
