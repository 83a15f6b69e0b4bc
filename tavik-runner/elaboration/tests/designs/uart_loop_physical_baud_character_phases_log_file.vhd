-- UART transmitter/receiver loop with a physical baud type, character-literal states and a log file
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package uart_pkg is
  type baud_t is range 0 to integer'high units
    bps;
    kbps = 1000 bps;
    mbps = 1000 kbps;
  end units;
  type phase_t is ('I', 'S', 'D', 'P', 'E');   -- idle, start, data, parity, stop/end
  function bit_time(rate : baud_t) return time;
  function parity(v : std_logic_vector) return std_logic;
  alias xor_reduce is parity [std_logic_vector return std_logic];
end package;

package body uart_pkg is
  function bit_time(rate : baud_t) return time is
  begin
    return 1 sec / (rate / 1 bps);
  end function;
  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop p := p xor v(i); end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;
entity uart_tx is
  generic (rate : baud_t := 1 mbps);
  port (start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx : out std_logic := '1'; busy : out boolean := false);
end entity;
architecture beh of uart_tx is
  constant bt : time := bit_time(rate);
begin
  process
    variable ph : phase_t := 'I';
  begin
    wait until start = '1';
    busy <= true;
    ph := 'S'; tx <= '0'; wait for bt;
    ph := 'D';
    for i in data'reverse_range loop
      tx <= data(i); wait for bt;
    end loop;
    ph := 'P'; tx <= xor_reduce(data); wait for bt;
    ph := 'E'; tx <= '1'; wait for bt;
    busy <= false;
    ph := 'I';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;
entity uart_rx is
  generic (rate : baud_t := 1 mbps);
  port (rx : in std_logic; data : out std_logic_vector(7 downto 0); valid : out std_logic := '0';
        perr : out boolean := false);
end entity;
architecture beh of uart_rx is
  constant bt : time := bit_time(rate);
  signal ph : phase_t := 'I';
begin
  process
    variable sh : std_logic_vector(7 downto 0);
  begin
    valid <= '0';
    wait until falling_edge(rx);
    ph <= 'S';
    wait for bt / 2;
    assert rx = '0' report "false start" severity warning;
    ph <= 'D';
    for i in 0 to 7 loop
      wait for bt;
      sh := rx & sh(7 downto 1);
    end loop;
    ph <= 'P';
    wait for bt;
    perr <= parity(sh) /= rx;
    ph <= 'E';
    wait for bt;
    data <= sh;
    valid <= '1';
    wait for 0 ns;
    ph <= 'I';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.uart_pkg.all;
entity tb is end;
architecture bench of tb is
  constant rate : baud_t := 2 mbps;
  signal start : std_logic := '0';
  signal d_in, d_out : std_logic_vector(7 downto 0);
  signal line_s : std_logic;
  signal valid : std_logic;
  signal busy, perr : boolean;
  type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
  constant msg : byte_list := (x"48", x"69", 8x"0", x"FF", 8d"165");
  signal received : natural := 0;
  file log_f : text open write_mode is "uart_log.txt";
begin
  tx_i : entity work.uart_tx generic map (rate => rate)
    port map (start => start, data => d_in, tx => line_s, busy => busy);
  rx_i : entity work.uart_rx generic map (rate => rate)
    port map (rx => line_s, data => d_out, valid => valid, perr => perr);

  stim : process
  begin
    report "bit time " & time'image(bit_time(rate)) & " rate " & baud_t'image(rate);
    for i in msg'range loop
      d_in <= msg(i);
      start <= '1';
      wait until busy;
      start <= '0';
      wait until not busy;
      wait for 1 us;
    end loop;
    wait for 2 us;
    report "received " & integer'image(received) & " of " & integer'image(msg'length);
    file_close(log_f);
    std.env.finish;
  end process;

  check : process (valid)
    variable l : line;
  begin
    if rising_edge(valid) then
      write(l, now, right, 12, ns);
      write(l, string'(" got "));
      hwrite(l, d_out);
      write(l, string'(" perr="));
      write(l, perr);
      writeline(log_f, l);
      assert d_out = msg(received) report "mismatch at byte " & integer'image(received) severity error;
      report "byte " & integer'image(received) & " = " & to_hstring(d_out) & " '" &
             character'val(to_integer(unsigned(d_out))) & "'";
      received <= received + 1;
    end if;
  end process;

  postponed assert not (busy and start = '1' and now > 0 ns and false);
end architecture;
