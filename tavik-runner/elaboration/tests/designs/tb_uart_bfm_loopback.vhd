-- A UART transmitter and receiver BFM pair in a loopback: bit periods from a baud generic, start
-- and stop bit checks with timeouts, an injected framing error and a parity option.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_bfm_pkg is
  type parity_t is (none, even, odd);
  type uart_cfg_t is record
    bit_time : time;
    parity   : parity_t;
    stop_len : positive;
  end record;
  procedure uart_send(signal tx : out std_logic; byte : std_logic_vector(7 downto 0); cfg : uart_cfg_t;
                      break_stop : boolean := false);
  procedure uart_receive(signal rx : in std_logic; variable byte : out std_logic_vector(7 downto 0);
                         cfg : uart_cfg_t; timeout : time; variable status : out string);
  function parity_bit(byte : std_logic_vector; p : parity_t) return std_logic;
end package uart_bfm_pkg;

package body uart_bfm_pkg is
  function parity_bit(byte : std_logic_vector; p : parity_t) return std_logic is
  begin
    if p = odd then
      return not (xor byte);
    end if;
    return xor byte;
  end function;

  procedure uart_send(signal tx : out std_logic; byte : std_logic_vector(7 downto 0); cfg : uart_cfg_t;
                      break_stop : boolean := false) is
  begin
    tx <= '0';
    wait for cfg.bit_time;
    for i in 0 to 7 loop
      tx <= byte(i);
      wait for cfg.bit_time;
    end loop;
    if cfg.parity /= none then
      tx <= parity_bit(byte, cfg.parity);
      wait for cfg.bit_time;
    end if;
    if break_stop then
      tx <= '0';
    else
      tx <= '1';
    end if;
    wait for cfg.stop_len * cfg.bit_time;
    tx <= '1';
  end procedure;

  procedure uart_receive(signal rx : in std_logic; variable byte : out std_logic_vector(7 downto 0);
                         cfg : uart_cfg_t; timeout : time; variable status : out string) is
    variable b : std_logic_vector(7 downto 0);
    variable p : std_logic;
  begin
    status := (status'range => ' ');
    wait until rx = '0' for timeout;
    if rx /= '0' then
      status(1 to 7) := "timeout";
      return;
    end if;
    wait for cfg.bit_time / 2;
    assert rx = '0' report "start bit glitch" severity warning;
    for i in 0 to 7 loop
      wait for cfg.bit_time;
      b(i) := rx;
    end loop;
    byte := b;
    if cfg.parity /= none then
      wait for cfg.bit_time;
      p := rx;
      if p /= parity_bit(b, cfg.parity) then
        status(1 to 6) := "parity";
        return;
      end if;
    end if;
    wait for cfg.bit_time;
    if rx /= '1' then
      status(1 to 7) := "framing";
      wait until rx = '1';
      return;
    end if;
    status(1 to 2) := "ok";
  end procedure;
end package body uart_bfm_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_bfm_pkg.all;

entity tb is
  generic (BAUD : positive := 115200);
end entity tb;

architecture sim of tb is
  constant CFG : uart_cfg_t := (bit_time => 1 sec / BAUD, parity => even, stop_len => 1);
  signal line_s : std_logic := '1';
  type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
  constant BYTES : byte_list := (x"55", x"00", x"FF", x"A5", x"3C");
begin
  tx : process
  begin
    wait for 3 * CFG.bit_time;
    for i in BYTES'range loop
      uart_send(line_s, BYTES(i), CFG, break_stop => i = 3);
      wait for CFG.bit_time;
    end loop;
    wait;
  end process;

  rx : process
    variable byte   : std_logic_vector(7 downto 0);
    variable status : string(1 to 8);
    variable good   : natural := 0;
  begin
    report "bit time " & time'image(CFG.bit_time);
    for i in 0 to BYTES'length loop
      uart_receive(line_s, byte, CFG, 20 * CFG.bit_time, status);
      report "byte " & integer'image(i) & ": " & to_hstring(byte) & " status " & status & " at "
        & to_string(now, us);
      if status(1 to 2) = "ok" and byte = BYTES(i) then
        good := good + 1;
      end if;
    end loop;
    report "good bytes " & integer'image(good) & " of " & integer'image(BYTES'length);
    wait;
  end process;
end architecture sim;
