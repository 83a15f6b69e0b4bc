-- An SPI master BFM driven through a transaction record signal: the test sequencer posts a
-- request and toggles a notification signal, the BFM wakes on the request's 'transaction, runs
-- the transfer in the requested clock mode and answers on an acknowledge signal; a slave model
-- echoes the previous byte.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type spi_req_t is record
    mode : natural range 0 to 3;
    data : std_logic_vector(7 downto 0);
  end record;
  signal req      : spi_req_t := (0, x"00");
  signal ack      : boolean := false;
  signal rx_byte  : std_logic_vector(7 downto 0);
  signal sclk, mosi, cs_n : std_logic := '1';
  signal miso     : std_logic := 'Z';
  signal cur_mode : natural range 0 to 3 := 0;
  constant HALF   : time := 20 ns;
begin
  master_bfm : process
    variable cpol, cpha : std_logic;
    variable rx : std_logic_vector(7 downto 0);
  begin
    wait on req'transaction;
    cpol := '1' when req.mode >= 2 else '0';
    cpha := '1' when req.mode mod 2 = 1 else '0';
    cur_mode <= req.mode;
    sclk <= cpol;
    wait for HALF;
    cs_n <= '0';
    wait for HALF;
    for i in 7 downto 0 loop
      if cpha = '0' then
        mosi <= req.data(i);
        wait for HALF;
        sclk <= not cpol;       -- sample edge
        rx(i) := miso;
        wait for HALF;
        sclk <= cpol;
      else
        sclk <= not cpol;       -- shift edge
        mosi <= req.data(i);
        wait for HALF;
        sclk <= cpol;           -- sample edge
        rx(i) := miso;
        wait for HALF;
      end if;
    end loop;
    cs_n <= '1';
    mosi <= '1';
    rx_byte <= rx;
    ack <= not ack;
  end process;

  -- The slave shifts out the byte it received in the previous transfer.
  slave : process
    variable shift_in, shift_out : std_logic_vector(7 downto 0) := x"A5";
    variable cpol, cpha : std_logic;
    variable sample_level : std_logic;
  begin
    wait until cs_n = '0';
    cpol := '1' when cur_mode >= 2 else '0';
    cpha := '1' when cur_mode mod 2 = 1 else '0';
    sample_level := not cpol when cpha = '0' else cpol;
    if cpha = '0' then
      miso <= shift_out(7);
    end if;
    for i in 7 downto 0 loop
      if cpha = '1' then
        wait until sclk'event and sclk = not cpol;
        miso <= shift_out(i);
      end if;
      wait until sclk'event and sclk = sample_level;
      shift_in(i) := mosi;
      if cpha = '0' and i > 0 then
        wait until sclk'event and sclk = cpol;
        miso <= shift_out(i - 1);
      end if;
    end loop;
    wait until cs_n = '1';
    miso <= 'Z';
    report "slave got " & to_hstring(shift_in) & " in mode " & integer'image(cur_mode)
      & ", clock idle " & std_logic'image(sclk);
    shift_out := shift_in;
  end process;

  sequencer : process
    type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
    constant bytes : byte_list := (x"3C", x"81", x"FF", x"00", x"5A");
    variable expected : std_logic_vector(7 downto 0) := x"A5";
    variable errors : natural := 0;
  begin
    wait for 10 ns;
    for i in bytes'range loop
      req <= (i mod 4, bytes(i));
      wait on ack;
      if rx_byte /= expected then
        errors := errors + 1;
        report "mode " & integer'image(i mod 4) & ": read " & to_hstring(rx_byte) & ", expected "
          & to_hstring(expected) severity error;
      else
        report "mode " & integer'image(i mod 4) & ": read " & to_hstring(rx_byte) & " at " & to_string(now, ns);
      end if;
      expected := bytes(i);
    end loop;
    -- The same request again is still a transaction.
    req <= req;
    wait on ack;
    report "repeat read " & to_hstring(rx_byte) & ", errors " & integer'image(errors);
    wait;
  end process;
end architecture sim;
