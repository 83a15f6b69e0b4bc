-- A UART transmitter and receiver BFM in procedures with wait for bit_time, parity and a framing check.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : natural := 1);
end entity;

architecture sim of tb is
  constant BIT_TIME : time := 104 ns;
  signal line : std_logic := '1';
  signal done : boolean := false;
  signal received : natural := 0;

  procedure uart_send (signal tx : out std_logic; data : std_logic_vector(7 downto 0)) is
    variable parity : std_logic := '0';
  begin
    tx <= '0';
    wait for BIT_TIME;
    for i in 0 to 7 loop
      tx <= data(i);
      parity := parity xor data(i);
      wait for BIT_TIME;
    end loop;
    tx <= parity;
    wait for BIT_TIME;
    tx <= '1';
    wait for BIT_TIME;
  end procedure;

  procedure uart_receive (signal rx : in std_logic; data : out std_logic_vector(7 downto 0);
                          ok : out boolean) is
    variable d : std_logic_vector(7 downto 0);
    variable parity : std_logic := '0';
  begin
    if rx /= '0' then
      wait until rx = '0';
    end if;
    wait for BIT_TIME / 2;
    for i in 0 to 7 loop
      wait for BIT_TIME;
      d(i) := rx;
      parity := parity xor rx;
    end loop;
    wait for BIT_TIME;
    ok := parity = rx;
    wait for BIT_TIME;
    ok := ok and rx = '1';
    data := d;
  end procedure;
begin
  tx_proc : process
  begin
    for r in 1 to N loop
      for b in 0 to 255 loop
        uart_send(line, std_logic_vector(to_unsigned((b * 7 + r) mod 256, 8)));
      end loop;
    end loop;
    wait for BIT_TIME;
    done <= true;
    wait;
  end process;

  rx_proc : process
    variable d : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable sum, bad : natural := 0;
  begin
    loop
      uart_receive(line, d, ok);
      sum := (sum + to_integer(unsigned(d))) mod 1000003;
      if not ok then bad := bad + 1; end if;
      received <= received + 1;
      exit when received = N * 256 - 1;
    end loop;
    wait until done for 10 us;
    report "uart: sum " & integer'image(sum) & " bad " & integer'image(bad) & " done " & boolean'image(done)
      & " at " & time'image(now);
    wait;
  end process;
end architecture;
