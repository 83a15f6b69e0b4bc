-- The serial layer of a USB full-speed device: a transmitter that sends
-- bytes LSB first, appends the CRC-16 of the data, inserts a zero after six
-- ones and NRZI-encodes the stream, and a receiver that undoes the NRZI,
-- drops the stuffed bits and rebuilds the bytes. A packet with long runs
-- of ones exercises the stuffing; the CRC must equal the standard check
-- value over "123456789".
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package usb_pkg is
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  function crc16_bit(crc : std_logic_vector(15 downto 0); b : std_logic) return std_logic_vector;
end package;

package body usb_pkg is
  -- reflected polynomial 0x8005 -> 0xA001
  function crc16_bit(crc : std_logic_vector(15 downto 0); b : std_logic) return std_logic_vector is
    variable c : std_logic_vector(15 downto 0) := crc;
    variable fb : std_logic := c(0) xor b;
  begin
    c := '0' & c(15 downto 1);
    if fb = '1' then c := c xor x"A001"; end if;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.usb_pkg.all;

entity usb_tx is
  port (clk, start : in std_logic; data : in bytes_t; line_out : out std_logic := '1';
        busy : out boolean; stuffed : out natural; crc_out : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of usb_tx is
begin
  process
    variable crc : std_logic_vector(15 downto 0);
    variable ones, nstuff : natural;
    variable level : std_logic := '1';
    procedure send(b : std_logic) is
    begin
      -- NRZI: a zero toggles the line, a one keeps it
      if b = '0' then level := not level; end if;
      line_out <= level;
      wait until rising_edge(clk);
      if b = '1' then ones := ones + 1; else ones := 0; end if;
      if ones = 6 then
        level := not level;
        line_out <= level;
        nstuff := nstuff + 1;
        ones := 0;
        wait until rising_edge(clk);
      end if;
    end procedure;
  begin
    busy <= false;
    wait until rising_edge(clk) and start = '1';
    busy <= true;
    crc := x"FFFF"; ones := 0; nstuff := 0;
    for i in data'range loop
      for k in 0 to 7 loop
        crc := crc16_bit(crc, data(i)(k));
        send(data(i)(k));
      end loop;
    end loop;
    crc := not crc;
    crc_out <= crc;
    for k in 0 to 15 loop
      send(crc(k));
    end loop;
    stuffed <= nstuff;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.usb_pkg.all;

entity usb_rx is
  generic (MAX : positive);
  port (clk, line_in : in std_logic; enable : in boolean; count : out natural; bytes : out bytes_t(0 to MAX - 1);
        dropped : out natural);
end entity;

architecture rtl of usb_rx is
begin
  process (clk)
    variable last : std_logic := '1';
    variable ones, nbits, nbytes, ndrop : natural := 0;
    variable sh : std_logic_vector(7 downto 0);
    variable b : std_logic;
  begin
    if rising_edge(clk) and not enable then
      last := line_in;
      ones := 0; nbits := 0;
    elsif rising_edge(clk) then
      b := not (line_in xor last);
      last := line_in;
      if ones = 6 then
        assert b = '0' report "stuff error" severity error;
        ones := 0;
        ndrop := ndrop + 1;
      else
        if b = '1' then ones := ones + 1; else ones := 0; end if;
        sh := b & sh(7 downto 1);
        nbits := nbits + 1;
        if nbits = 8 then
          nbits := 0;
          if nbytes < MAX then bytes(nbytes) <= sh; end if;
          nbytes := nbytes + 1;
          count <= nbytes;
        end if;
      end if;
      dropped <= ndrop;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.usb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  function to_bytes(s : string) return bytes_t is
    variable r : bytes_t(0 to s'length - 1);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(character'pos(s(s'low + i)), 8));
    end loop;
    return r;
  end function;
  constant PKT : bytes_t := to_bytes("123456789") & bytes_t'(x"FF", x"FF", x"7E", x"00");
  signal clk : std_logic := '0';
  signal start : std_logic := '0';
  signal wire : std_logic;
  signal busy, busy_long : boolean;
  signal stuffed, count, dropped : natural := 0;
  signal crc : std_logic_vector(15 downto 0);
  signal got : bytes_t(0 to 15);
  signal stop : boolean := false;
  signal check_crc : std_logic_vector(15 downto 0);
begin
  clk <= not clk after 41 ns when not stop;   -- about 12 MHz
  tx : entity work.usb_tx port map (clk, start, PKT(0 to 8), open, busy, open, check_crc);
  tx2 : entity work.usb_tx port map (clk => clk, start => start, data => PKT, line_out => wire, busy => busy_long,
                                     stuffed => stuffed, crc_out => crc);
  rx : entity work.usb_rx generic map (16) port map (clk, wire, busy_long, count, got, dropped);

  process
  begin
    wait until falling_edge(clk);
    start <= '1';
    wait until falling_edge(clk);
    start <= '0';
    wait until not busy;
    wait until not busy_long;
    wait until falling_edge(clk);
    report "crc16 of 123456789 = " & to_hstring(check_crc) & ", of the long packet = " & to_hstring(crc);
    assert check_crc = x"B4C8" report "crc check value wrong" severity error;
    report "received " & integer'image(count) & " bytes, dropped " & integer'image(dropped) &
      " stuffed bits (sent " & integer'image(stuffed) & ")";
    for i in PKT'range loop
      assert got(i) = PKT(i) report "byte " & integer'image(i) severity error;
    end loop;
    assert std_logic_vector'(got(13) & got(14)) = crc(7 downto 0) & crc(15 downto 8) report "crc bytes" severity error;
    assert stuffed = dropped and stuffed > 1 report "stuffing counts" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
