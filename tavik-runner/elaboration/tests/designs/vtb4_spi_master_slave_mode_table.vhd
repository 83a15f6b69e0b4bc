-- An SPI master BFM procedure talking to an SPI slave model process in the four clock modes
-- (CPOL/CPHA from a table of records): full-duplex 8-bit transfers, MSB first, chip select framing,
-- the slave echoing the previous byte it received; the bench checks what each side received.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal sclk, mosi, miso, cs_n : std_logic := '1';
  signal cpol, cpha : std_logic := '0';
  signal slave_rx : std_logic_vector(7 downto 0) := x"A5";
  signal slave_count : natural := 0;
  constant half : time := 20 ns;

  procedure spi_xfer(signal sclk, mosi, cs_n : out std_logic; signal miso : in std_logic;
                     cpol, cpha : std_logic; tx : std_logic_vector(7 downto 0);
                     rx : out std_logic_vector(7 downto 0)) is
    variable r : std_logic_vector(7 downto 0);
  begin
    sclk <= cpol;
    cs_n <= '0';
    wait for half;
    for i in 7 downto 0 loop
      if cpha = '0' then
        mosi <= tx(i);
        wait for half;
        sclk <= not cpol; -- leading edge: sample
        r(i) := miso;
        wait for half;
        sclk <= cpol;
      else
        sclk <= not cpol; -- leading edge: shift
        mosi <= tx(i);
        wait for half;
        sclk <= cpol; -- trailing edge: sample
        r(i) := miso;
        wait for half;
      end if;
    end loop;
    wait for half;
    cs_n <= '1';
    mosi <= 'Z';
    wait for half;
    rx := r;
  end procedure;
begin
  slave : process
    variable shreg, last : std_logic_vector(7 downto 0) := x"A5";
    variable bit_index : natural;
    function sample_edge(c, pol, pha : std_logic) return boolean is
    begin
      -- Mode 0 and 3 sample on rising edges, 1 and 2 on falling edges.
      return (c = '1') = ((pol xor pha) = '0');
    end function;
  begin
    wait until cs_n = '0';
    shreg := last;
    bit_index := 7;
    if cpha = '0' then
      miso <= shreg(7);
    end if;
    loop
      wait on sclk, cs_n;
      exit when cs_n = '1';
      if sample_edge(sclk, cpol, cpha) then
        shreg(bit_index) := mosi;
        if bit_index > 0 then
          bit_index := bit_index - 1;
        end if;
      else
        miso <= last(bit_index);
      end if;
    end loop;
    miso <= 'Z';
    last := shreg;
    slave_rx <= shreg;
    slave_count <= slave_count + 1;
  end process;

  master : process
    type mode_t is record
      cpol, cpha : std_logic;
    end record;
    type modes_t is array (0 to 3) of mode_t;
    constant modes : modes_t := (('0', '0'), ('0', '1'), ('1', '0'), ('1', '1'));
    type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
    constant data : bytes_t := (x"3C", x"81", x"FF", x"00", x"5A");
    variable rx, previous : std_logic_vector(7 downto 0);
    variable verdict : string(1 to 4);
  begin
    for m in modes'range loop
      cpol <= modes(m).cpol;
      cpha <= modes(m).cpha;
      sclk <= modes(m).cpol;
      wait for 100 ns;
      previous := slave_rx;
      for i in data'range loop
        spi_xfer(sclk, mosi, cs_n, miso, modes(m).cpol, modes(m).cpha, data(i), rx);
        verdict := "    " when rx = previous and slave_rx = data(i) else " BAD";
        report "mode " & integer'image(m) & " sent " & to_hstring(data(i)) & " got " & to_hstring(rx) &
          " slave got " & to_hstring(slave_rx) & verdict;
        previous := data(i);
      end loop;
    end loop;
    report "slave transfers " & integer'image(slave_count);
    wait;
  end process;
end architecture;
