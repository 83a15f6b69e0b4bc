-- A boot loader core that copies an image from a serial flash into a RAM at
-- reset: an SPI master FSM issuing the READ command (0x03) with a 24-bit
-- address, a behavioural flash model initialised at elaboration from a
-- function-generated image with a header (length and checksum), and a
-- checksum verified after the copy. Mode 0 SPI: sample on rising SCK edges.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package boot_pkg is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant PAYLOAD_LEN : natural := 12;
  function make_image return byte_array;
  function checksum(b : byte_array) return std_logic_vector;
end package;

package body boot_pkg is
  function checksum(b : byte_array) return std_logic_vector is
    variable s : unsigned(7 downto 0) := x"00";
  begin
    for i in b'range loop
      s := (s(6 downto 0) & s(7)) xor unsigned(b(i));   -- rotate and xor
    end loop;
    return std_logic_vector(s);
  end function;

  -- header: length, checksum; then the payload
  function make_image return byte_array is
    variable payload : byte_array(0 to PAYLOAD_LEN - 1);
  begin
    for i in payload'range loop
      payload(i) := std_logic_vector(to_unsigned((i * 29 + 3) mod 256, 8));
    end loop;
    return byte_array'(std_logic_vector(to_unsigned(PAYLOAD_LEN, 8)), checksum(payload)) & payload;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.boot_pkg.all;

entity spi_flash is
  generic (IMAGE : byte_array; BASE : natural := 16#100#);
  port (sck, cs_n, mosi : in std_logic; miso : out std_logic := 'Z');
end entity;

architecture model of spi_flash is
begin
  process
    variable cmd : std_logic_vector(7 downto 0);
    variable addr : std_logic_vector(23 downto 0);
    variable a : integer;
    variable b : std_logic_vector(7 downto 0);
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    for i in 7 downto 0 loop
      wait until rising_edge(sck);
      cmd(i) := mosi;
    end loop;
    for i in 23 downto 0 loop
      wait until rising_edge(sck);
      addr(i) := mosi;
    end loop;
    assert cmd = x"03" report "flash: unknown command " & to_hstring(cmd) severity error;
    a := to_integer(unsigned(addr)) - BASE;
    -- data out on falling edges until deselected
    loop
      if a >= 0 and a < IMAGE'length then b := IMAGE(IMAGE'low + a); else b := x"FF"; end if;
      for i in 7 downto 0 loop
        wait until falling_edge(sck) or cs_n = '1';
        exit when cs_n = '1';
        miso <= b(i);
      end loop;
      exit when cs_n = '1';
      a := a + 1;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.boot_pkg.all;

entity boot_loader is
  generic (FLASH_ADDR : natural := 16#100#; DIV : positive := 2);
  port (
    clk, rst : in std_logic;
    sck, cs_n, mosi : out std_logic;
    miso : in std_logic;
    ram_we : out std_logic;
    ram_addr : out unsigned(3 downto 0);
    ram_data : out std_logic_vector(7 downto 0);
    done, ok : out std_logic);
end entity;

architecture fsm of boot_loader is
  type state_t is (SEND, RECEIVE, FINISH, IDLE);
  signal state : state_t := SEND;
  signal tx : std_logic_vector(31 downto 0);
  signal bitn : natural range 0 to 31 := 31;
  signal div_cnt : natural range 0 to DIV - 1 := 0;
  signal sck_i : std_logic := '0';
  signal rx : std_logic_vector(7 downto 0);
  signal nbyte : natural := 0;
  signal length : natural := 0;
  signal expect_sum, sum : std_logic_vector(7 downto 0);
begin
  sck <= sck_i;
  process (clk)
    variable byte : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      ram_we <= '0';
      if rst = '1' then
        state <= SEND;
        tx <= x"03" & std_logic_vector(to_unsigned(FLASH_ADDR, 24));
        bitn <= 31;
        cs_n <= '1';
        sck_i <= '0';
        nbyte <= 0;
        sum <= x"00";
        done <= '0';
        ok <= '0';
      elsif state /= IDLE and state /= FINISH then
        cs_n <= '0';
        if div_cnt = DIV - 1 then
          div_cnt <= 0;
          if sck_i = '0' then
            sck_i <= '1';                         -- rising: the slave samples, we sample
            if state = RECEIVE then
              rx <= rx(6 downto 0) & miso;
            end if;
          else
            sck_i <= '0';                         -- falling: shift out the next bit
            if state = SEND then
              if bitn = 0 then
                state <= RECEIVE;
                bitn <= 7;
              else
                bitn <= bitn - 1;
              end if;
            elsif bitn = 0 then
              byte := rx;
              bitn <= 7;
              nbyte <= nbyte + 1;
              if nbyte = 0 then
                length <= to_integer(unsigned(byte));
              elsif nbyte = 1 then
                expect_sum <= byte;
              else
                ram_we <= '1';
                ram_addr <= to_unsigned(nbyte - 2, 4);
                ram_data <= byte;
                sum <= (sum(6 downto 0) & sum(7)) xor byte;
                if nbyte = length + 1 then
                  state <= FINISH;
                end if;
              end if;
            else
              bitn <= bitn - 1;
            end if;
          end if;
        else
          div_cnt <= div_cnt + 1;
        end if;
      elsif state = FINISH then
        cs_n <= '1';
        done <= '1';
        ok <= '1' when sum = expect_sum else '0';
        state <= IDLE;
      end if;
    end if;
  end process;
  mosi <= tx(bitn) when state = SEND else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.boot_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant IMAGE : byte_array := make_image;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal sck, cs_n, mosi, miso : std_logic;
  signal we, done, ok : std_logic;
  signal addr : unsigned(3 downto 0);
  signal data : std_logic_vector(7 downto 0);
  type ram_t is array (0 to 15) of std_logic_vector(7 downto 0);
  signal ram : ram_t := (others => x"00");
begin
  clk <= not clk after 5 ns when done /= '1';
  flash : entity work.spi_flash generic map (IMAGE => IMAGE) port map (sck, cs_n, mosi, miso);
  loader : entity work.boot_loader port map (clk, rst, sck, cs_n, mosi, miso, we, addr, data, done, ok);
  ram(to_integer(addr)) <= data when rising_edge(clk) and we = '1';

  process
  begin
    report "image: " & integer'image(IMAGE'length) & " bytes, checksum " & to_hstring(IMAGE(1));
    wait for 22 ns;
    rst <= '0';
    wait until done = '1';
    wait for 1 ns;
    report "boot done at " & time'image(now) & ", checksum ok " & std_logic'image(ok)
      & ", ram(0) " & to_hstring(ram(0)) & ", ram(11) " & to_hstring(ram(11));
    for i in 0 to PAYLOAD_LEN - 1 loop
      assert ram(i) = IMAGE(i + 2) report "ram " & integer'image(i) severity error;
    end loop;
    assert ok = '1' severity error;
    wait;
  end process;
end architecture;
