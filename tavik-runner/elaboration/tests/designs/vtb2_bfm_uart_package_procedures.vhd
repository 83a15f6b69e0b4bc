-- A UART transmitter driven by bus-functional procedures from a package:
-- signal parameters of mode out and inout, waits on signal parameters
-- inside the procedures, a receiving BFM that samples mid-bit, and a
-- timeout on the busy handshake.
library ieee;
use ieee.std_logic_1164.all;

package uart_bfm is
  constant bit_time : time := 80 ns;
  procedure write_byte(signal clk : in std_logic; signal data : out std_logic_vector(7 downto 0);
                       signal start : out std_logic; signal busy : in std_logic;
                       value : std_logic_vector(7 downto 0); variable timed_out : out boolean);
  procedure receive_byte(signal line_in : in std_logic; variable value : out std_logic_vector(7 downto 0);
                         variable framing_ok : out boolean);
end package;

package body uart_bfm is
  procedure write_byte(signal clk : in std_logic; signal data : out std_logic_vector(7 downto 0);
                       signal start : out std_logic; signal busy : in std_logic;
                       value : std_logic_vector(7 downto 0); variable timed_out : out boolean) is
  begin
    wait until rising_edge(clk);
    data <= value;
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    if busy /= '1' then
      wait until busy = '1' for 50 ns;
    end if;
    wait until busy = '0' for 20 * bit_time;
    timed_out := busy /= '0';
  end procedure;

  procedure receive_byte(signal line_in : in std_logic; variable value : out std_logic_vector(7 downto 0);
                         variable framing_ok : out boolean) is
  begin
    wait until falling_edge(line_in);
    wait for bit_time / 2;
    assert line_in = '0' report "start bit glitch" severity error;
    for i in 0 to 7 loop
      wait for bit_time;
      value(i) := line_in;
    end loop;
    wait for bit_time;
    framing_ok := line_in = '1';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity uart_tx is
  generic (clocks_per_bit : positive);
  port (clk, start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx, busy : out std_logic);
end entity;

architecture rtl of uart_tx is
  signal shift : std_logic_vector(9 downto 0) := (others => '1');
  signal bits_left : natural range 0 to 10 := 0;
  signal tick : natural range 0 to clocks_per_bit - 1 := 0;
begin
  tx <= shift(0);
  busy <= '1' when bits_left /= 0 else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if bits_left = 0 then
        if start = '1' then
          shift <= '1' & data & '0';
          bits_left <= 10;
          tick <= 0;
        end if;
      elsif tick = clocks_per_bit - 1 then
        tick <= 0;
        shift <= '1' & shift(9 downto 1);
        bits_left <= bits_left - 1;
      else
        tick <= tick + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.uart_bfm.all;

entity tb is
end entity;

architecture bench of tb is
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  constant stimulus : bytes_t := (x"55", x"A3", x"00", x"FF", x"3C");
  signal clk : std_logic := '0';
  signal start : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal tx, busy : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.uart_tx generic map (clocks_per_bit => 8) port map (clk, start, data, tx, busy);

  driver : process
    variable timed_out : boolean;
  begin
    for i in stimulus'range loop
      write_byte(clk, data, start, busy, stimulus(i), timed_out);
      assert not timed_out report "busy never dropped" severity error;
    end loop;
    wait for 100 ns;
    done <= true;
    report "driver done at " & time'image(now);
    wait;
  end process;

  monitor : process
    variable value : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable errors : natural := 0;
  begin
    for i in stimulus'range loop
      receive_byte(tx, value, ok);
      if value /= stimulus(i) or not ok then
        errors := errors + 1;
      end if;
      report "byte " & integer'image(i) & " = " & to_hstring(value) & " framing " & boolean'image(ok);
    end loop;
    wait until done;
    report "monitor errors " & integer'image(errors) & ", tx idle " & std_logic'image(tx) &
      ", last tx change " & time'image(tx'last_event) & " ago";
    wait;
  end process;
end architecture;
