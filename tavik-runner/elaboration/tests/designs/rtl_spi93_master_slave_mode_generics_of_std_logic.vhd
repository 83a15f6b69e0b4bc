library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (CPOL : std_logic := '0'; CPHA : std_logic := '0'; WIDTH : integer := 8; HALF : integer := 2);
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    start : in  std_logic;
    tx    : in  std_logic_vector(WIDTH - 1 downto 0);
    rx    : out std_logic_vector(WIDTH - 1 downto 0);
    busy  : out std_logic;
    sclk  : out std_logic;
    mosi  : out std_logic;
    miso  : in  std_logic;
    cs_n  : out std_logic);
end spi_master;

architecture rtl of spi_master is
  type state_type is (idle, lead, shift, trail);
  signal state   : state_type;
  signal div     : integer range 0 to HALF - 1;
  signal edges   : integer range 0 to 2 * WIDTH;
  signal sck     : std_logic;
  signal tx_reg  : std_logic_vector(WIDTH - 1 downto 0);
  signal rx_reg  : std_logic_vector(WIDTH - 1 downto 0);
begin
  sclk <= sck;
  mosi <= tx_reg(WIDTH - 1);
  rx   <= rx_reg;

  process (clk, rst)
  begin
    if rst = '1' then
      state <= idle;
      sck <= CPOL;
      cs_n <= '1';
      busy <= '0';
      div <= 0;
      edges <= 0;
      tx_reg <= (others => '0');
      rx_reg <= (others => '0');
    elsif clk'event and clk = '1' then
      case state is
        when idle =>
          if start = '1' then
            busy <= '1';
            cs_n <= '0';
            tx_reg <= tx;
            edges <= 0;
            div <= 0;
            state <= lead;
          end if;
        when lead =>
          if div = HALF - 1 then
            div <= 0;
            state <= shift;
          else
            div <= div + 1;
          end if;
        when shift =>
          if div = HALF - 1 then
            div <= 0;
            sck <= not sck;
            edges <= edges + 1;
            -- sample on the first edge of a bit when CPHA = 0, on the second when CPHA = 1
            if (edges mod 2 = 0) = (CPHA = '0') then
              rx_reg <= rx_reg(WIDTH - 2 downto 0) & miso;
            elsif edges /= 0 then
              tx_reg <= tx_reg(WIDTH - 2 downto 0) & '0';
            end if;
            if edges = 2 * WIDTH - 1 then
              state <= trail;
            end if;
          else
            div <= div + 1;
          end if;
        when trail =>
          if div = HALF - 1 then
            cs_n <= '1';
            busy <= '0';
            state <= idle;
          else
            div <= div + 1;
          end if;
      end case;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave_model is
  generic (CPOL : std_logic := '0'; CPHA : std_logic := '0'; WIDTH : integer := 8);
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic; last_rx : out std_logic_vector(WIDTH - 1 downto 0));
end spi_slave_model;

architecture behav of spi_slave_model is
  signal sh : std_logic_vector(WIDTH - 1 downto 0) := x"3C";
  signal sample_edge : boolean;
begin
  miso <= sh(WIDTH - 1) when cs_n = '0' else 'Z';
  process (sclk, cs_n)
    variable n : integer := 0;
    variable leading : boolean;
  begin
    if cs_n'event and cs_n = '1' then
      last_rx <= sh;
      n := 0;
    elsif sclk'event and cs_n = '0' then
      leading := sclk /= CPOL;
      if leading = (CPHA = '0') then
        sh(0) <= mosi;          -- sample into the free bit after the shift below
      else
        sh <= sh(WIDTH - 2 downto 0) & sh(0);
      end if;
      n := n + 1;
    end if;
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (CPOL : std_logic := '0'; CPHA : std_logic := '0');
end tb;

architecture sim of tb is
  signal clk, rst, start, busy, sclk, mosi, miso, cs_n : std_logic := '0';
  signal tx, rx, srx : std_logic_vector(7 downto 0);
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk else '0';
  m : entity work.spi_master generic map (CPOL => CPOL, CPHA => CPHA)
    port map (clk, rst, start, tx, rx, busy, sclk, mosi, miso, cs_n);
  s : entity work.spi_slave_model generic map (CPOL => CPOL, CPHA => CPHA)
    port map (sclk, mosi, cs_n, miso, srx);

  process
    type bytes is array (natural range <>) of std_logic_vector(7 downto 0);
    constant pattern : bytes := (x"A5", x"0F", x"81", x"FF");
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    for i in pattern'range loop
      wait until clk'event and clk = '1';
      tx <= pattern(i);
      start <= '1';
      wait until clk'event and clk = '1';
      start <= '0';
      wait until busy = '0';
      wait for 1 ns;
      report "mode " & std_logic'image(CPOL) & std_logic'image(CPHA) & " sent "
        & integer'image(to_integer(unsigned(pattern(i)))) & " master got "
        & integer'image(to_integer(unsigned(rx))) & " slave got "
        & integer'image(to_integer(unsigned(srx)));
    end loop;
    stop_clk <= true;
    wait;
  end process;
end sim;
