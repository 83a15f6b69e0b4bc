-- A serial link: baud rates as a physical type, a transport-delayed line, waiting procedures, a postponed assertion and a configured receiver.
-- Serial transmitter and receiver: baud rates as a physical type, a line with a transport delay,
-- procedures that wait on signals, a postponed check of the frame, and a receiver bound through a
-- configuration with a generic map.
package uart_pkg is
  type baud is range 0 to 10_000_000 units
    bd;
    kbd = 1000 bd;
  end units;
  function bit_time (rate : baud) return time;
  type parity_t is (none, even, odd);
  function parity_of (v : bit_vector; p : parity_t) return bit;
end;
package body uart_pkg is
  function bit_time (rate : baud) return time is
  begin
    return 1_000_000_000 ns / (rate / bd);
  end;
  function parity_of (v : bit_vector; p : parity_t) return bit is
    variable r : bit := '0';
  begin
    for i in v'range loop r := r xor v(i); end loop;
    if p = odd then r := not r; end if;
    return r;
  end;
end;

use work.uart_pkg.all;
entity uart_rx is
  generic (rate : baud := 115 kbd; parity : parity_t := none; name : string := "rx");
  port (line : in bit; data : out bit_vector(7 downto 0); strobe : out bit; err : out boolean);
end;
architecture beh of uart_rx is
  constant t_bit : time := bit_time(rate);
begin
  process
    variable v : bit_vector(7 downto 0);
    variable p : bit;
  begin
    wait until line = '0';
    wait for t_bit / 2;
    assert line = '0' report name & ": false start" severity warning;
    for i in 0 to 7 loop
      wait for t_bit;
      v(i) := line;
    end loop;
    if parity /= none then
      wait for t_bit;
      p := line;
      err <= p /= parity_of(v, parity);
    else
      err <= false;
    end if;
    wait for t_bit;
    if line /= '1' then err <= true; end if;
    data <= v;
    strobe <= '1', '0' after t_bit / 4;
  end process;
end;

architecture lazy of uart_rx is
begin
  data <= (others => '0'); strobe <= '0'; err <= true;
end;

use work.uart_pkg.all;
entity uart_tb is end;
architecture bench of uart_tb is
  component receiver
    generic (rate : baud := 9600 bd; parity : parity_t := none; name : string := "rx");
    port (line : in bit; data : out bit_vector(7 downto 0); strobe : out bit; err : out boolean);
  end component;
  constant rate : baud := 1 kbd * 250;
  constant t_bit : time := bit_time(rate);
  signal tx_line, rx_line : bit := '1';
  signal data : bit_vector(7 downto 0);
  signal strobe : bit;
  signal err : boolean;
  signal frames : natural := 0;

  procedure send (signal l : out bit; v : bit_vector(7 downto 0); p : parity_t; bad_stop : boolean := false) is
  begin
    l <= '0'; wait for t_bit;
    for i in v'reverse_range loop l <= v(i); wait for t_bit; end loop;
    if p /= none then l <= parity_of(v, p); wait for t_bit; end if;
    if bad_stop then l <= '0'; else l <= '1'; end if;
    wait for t_bit;
    l <= '1'; wait for 2 * t_bit;
  end;
begin
  rx_line <= transport tx_line after 1 us;
  u_rx : receiver generic map (rate => rate, parity => even, name => "u_rx") port map (rx_line, data, strobe, err);

  stim : process
    type byte_list is array (natural range <>) of bit_vector(7 downto 0);
    constant bytes : byte_list := (x"55", x"A3", x"00", x"FF");
  begin
    report "bit time " & time'image(t_bit) & " rate " & baud'image(rate);
    for k in bytes'range loop
      send(tx_line, bytes(k), even, bad_stop => k = 2);
    end loop;
    wait for 10 * t_bit;
    report "frames " & integer'image(frames);
    wait;
  end process;

  mon : process (strobe)
  begin
    if strobe = '1' then
      report "rx " & to_hstring(data) & " err=" & boolean'image(err) & " at " & time'image(now);
      frames <= frames + 1;
    end if;
  end process;

  postponed assert strobe = '0' or not err report "frame error seen at " & time'image(now) severity note;
end;

use work.uart_pkg.all;
configuration tb of uart_tb is
  for bench
    for u_rx : receiver
      use entity work.uart_rx(beh) generic map (rate => rate, parity => parity, name => name & "/beh");
    end for;
  end for;
end;
