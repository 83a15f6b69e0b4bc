-- A UART receiver with a test bench that sends bytes through a procedure, a glitch shorter than half a bit
-- and a frame with a broken stop bit; a pulse-rejecting copy of the line, a record of statistics read
-- through external names declared before the instance, and a postponed check.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package uart_pkg is
  constant BIT_TIME : time := 104 ns;
  type stats_t is record frames : natural; errors : natural; last_byte : std_logic_vector(7 downto 0); end record;
  procedure send_byte (signal tx : out std_logic; b : std_logic_vector(7 downto 0); bt : time);
end;
package body uart_pkg is
  procedure send_byte (signal tx : out std_logic; b : std_logic_vector(7 downto 0); bt : time) is
  begin
    tx <= '0';
    wait for bt;
    for i in 0 to 7 loop
      tx <= b(i);
      wait for bt;
    end loop;
    tx <= '1';
    wait for bt;
  end procedure;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.uart_pkg.all;
entity uart_rx is
  port (rx : in std_logic; data : out std_logic_vector(7 downto 0); valid : out std_logic; ferr : out std_logic);
end;
architecture beh of uart_rx is
  signal stats : stats_t := (0, 0, x"00");
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
begin
  process
    variable b : std_logic_vector(7 downto 0);
  begin
    valid <= '0'; ferr <= '0';
    wait until falling_edge(rx);
    wait for BIT_TIME / 2;
    if rx = '0' then
    for i in 0 to 7 loop
      wait for BIT_TIME;
      b(i) := rx;
      shreg <= rx & shreg(7 downto 1);
    end loop;
    wait for BIT_TIME;
    if rx = '1' then
      data <= b; valid <= '1', '0' after BIT_TIME / 4;
      stats.frames <= stats.frames + 1; stats.last_byte <= b;
    else
      ferr <= '1'; stats.errors <= stats.errors + 1;
    end if;
    end if;
    wait for 0 ns;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.uart_pkg.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  signal line_s : std_logic := '1';
  signal data : std_logic_vector(7 downto 0);
  signal valid, ferr : std_logic;
  signal glitch_filtered : std_logic;
  alias rx_stats is <<signal .tb.dut.stats : stats_t>>;
  alias rx_shreg is <<signal .tb.dut.shreg : std_logic_vector(7 downto 0)>>;
begin
  dut: entity work.uart_rx port map (line_s, data, valid, ferr);
  glitch_filtered <= reject 20 ns inertial line_s after 30 ns;
  stim: process
  begin
    wait for 50 ns;
    send_byte(line_s, x"A5", BIT_TIME);
    send_byte(line_s, x"3C", BIT_TIME);

    line_s <= '0', '1' after 10 ns;
    wait for 300 ns;

    line_s <= '0'; wait for BIT_TIME;
    for i in 0 to 7 loop line_s <= '1'; wait for BIT_TIME; end loop;
    line_s <= '0'; wait for BIT_TIME;
    line_s <= '1';
    wait for 3 * BIT_TIME;
    report "stats frames=" & integer'image(rx_stats.frames) & " errors=" & integer'image(rx_stats.errors)
      & " last=" & to_hstring(rx_stats.last_byte) & " shreg=" & to_hstring(rx_shreg);
    report "line last_event=" & time'image(line_s'last_event) & " stable=" & boolean'image(line_s'stable(BIT_TIME));
    finish;
  end process;
  mon: process (valid, ferr) begin
    if valid = '1' then report "rx byte " & to_hstring(data) & " at " & time'image(now); end if;
    if rising_edge(ferr) then report "framing error at " & time'image(now); end if;
  end process;
  gmon: process (glitch_filtered) begin
    if now > 1900 ns and now < 2300 ns then
      report "filtered line " & std_logic'image(glitch_filtered) & " at " & time'image(now);
    end if;
  end process;
  check: postponed process (valid) begin
    if valid = '1' then
      assert data = rx_stats.last_byte or rx_stats.last_byte = x"00" report "stats lag: " & to_hstring(data) & " vs " & to_hstring(rx_stats.last_byte) severity note;
    end if;
  end process;
end;
