-- A UART transmitter BFM and receiver BFM as package procedures on signal parameters (8 data bits,
-- even parity, one stop bit, bit time from a baud-rate generic), looped back through a line with a
-- glitch filter; the receiver samples mid-bit, checks parity and framing, and the bench injects one
-- parity error and one framing error and checks that both are caught.
library ieee;
use ieee.std_logic_1164.all;

package uart_bfm is
  procedure uart_send(signal line_out : out std_logic; data : std_logic_vector(7 downto 0);
                      bit_time : time; bad_parity, bad_stop : boolean := false);
  procedure uart_receive(signal line_in : in std_logic; data : out std_logic_vector(7 downto 0);
                         parity_ok, stop_ok : out boolean; bit_time : time);
end package;

package body uart_bfm is
  procedure uart_send(signal line_out : out std_logic; data : std_logic_vector(7 downto 0);
                      bit_time : time; bad_parity, bad_stop : boolean := false) is
    variable p : std_logic := xor data;
  begin
    if bad_parity then
      p := not p;
    end if;
    line_out <= '0';
    wait for bit_time;
    for i in 0 to 7 loop
      line_out <= data(i);
      wait for bit_time;
    end loop;
    line_out <= p;
    wait for bit_time;
    line_out <= '0' when bad_stop else '1';
    wait for bit_time;
    line_out <= '1';
    wait for bit_time;
  end procedure;

  procedure uart_receive(signal line_in : in std_logic; data : out std_logic_vector(7 downto 0);
                         parity_ok, stop_ok : out boolean; bit_time : time) is
    variable d : std_logic_vector(7 downto 0);
  begin
    wait until falling_edge(line_in);
    wait for bit_time / 2;
    assert line_in = '0' report "false start bit" severity warning;
    for i in 0 to 7 loop
      wait for bit_time;
      d(i) := line_in;
    end loop;
    wait for bit_time;
    parity_ok := (xor d) = line_in;
    wait for bit_time;
    stop_ok := line_in = '1';
    data := d;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_bfm.all;

entity tb is
  generic (baud : positive := 115_200);
end entity;

architecture bench of tb is
  constant bit_time : time := 1 sec / baud;
  signal tx, rx : std_logic := '1';
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  constant message : bytes_t := (x"55", x"00", x"FF", x"A7", x"3C");
  signal sent : natural := 0;
begin
  -- The line: a delay of a quarter bit that also rejects glitches shorter than that.
  rx <= reject bit_time / 4 inertial tx after bit_time / 4;

  transmitter : process
  begin
    report "bit time " & time'image(bit_time);
    wait for 3 * bit_time;
    for i in message'range loop
      uart_send(tx, message(i), bit_time, bad_parity => i = 2, bad_stop => i = 4);
      sent <= i + 1;
      if i = 1 then
        -- A glitch on the idle line.
        tx <= '0', '1' after bit_time / 8;
        wait for bit_time;
      end if;
    end loop;
    wait;
  end process;

  receiver : process
    variable d : std_logic_vector(7 downto 0);
    variable p_ok, s_ok : boolean;
    variable parity_errors, framing_errors, data_errors : natural := 0;
  begin
    for i in message'range loop
      uart_receive(rx, d, p_ok, s_ok, bit_time);
      if not p_ok then
        parity_errors := parity_errors + 1;
      end if;
      if not s_ok then
        framing_errors := framing_errors + 1;
        -- Resynchronise on the idle line after a framing error.
        wait until rx = '1';
      end if;
      if d /= message(i) then
        data_errors := data_errors + 1;
      end if;
      report "byte " & integer'image(i) & " " & to_hstring(d) & " parity " & boolean'image(p_ok) & " stop " &
        boolean'image(s_ok) & " at " & to_string(now, us);
    end loop;
    assert parity_errors = 1 and framing_errors = 1 and data_errors = 0
      report "error counts " & integer'image(parity_errors) & " " & integer'image(framing_errors) & " " &
        integer'image(data_errors) severity failure;
    report "uart loopback done, sent " & integer'image(sent);
    wait;
  end process;
end architecture;
