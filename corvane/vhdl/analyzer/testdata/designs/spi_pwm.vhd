-- SPI master with CPOL/CPHA generics, a PWM generator and a button debouncer.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (
    CPOL     : std_logic := '0';
    CPHA     : std_logic := '0';
    WORD_W   : positive  := 8;
    CLK_DIV  : positive  := 4
  );
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    start    : in  std_logic;
    tx_word  : in  std_logic_vector(WORD_W - 1 downto 0);
    rx_word  : out std_logic_vector(WORD_W - 1 downto 0);
    done     : out std_logic;
    sclk     : out std_logic;
    mosi     : out std_logic;
    miso     : in  std_logic;
    cs_n     : out std_logic
  );
end entity spi_master;

architecture rtl of spi_master is
  type state_t is (IDLE, LEAD, TRAIL, FINISH);
  signal state    : state_t := IDLE;
  signal div_cnt  : natural range 0 to CLK_DIV - 1 := 0;
  signal bits_left: natural range 0 to WORD_W := 0;
  signal tx_sh, rx_sh : std_logic_vector(WORD_W - 1 downto 0);
  signal sclk_i   : std_logic := CPOL;
  signal tick     : boolean;
begin
  tick <= div_cnt = CLK_DIV - 1;

  divider : process (clk)
  begin
    if rising_edge(clk) then
      if state = IDLE or tick then
        div_cnt <= 0;
      else
        div_cnt <= div_cnt + 1;
      end if;
    end if;
  end process;

  fsm : process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= IDLE;
        sclk_i <= CPOL;
        cs_n <= '1';
      else
        case state is
          when IDLE =>
            sclk_i <= CPOL;
            if start = '1' then
              tx_sh <= tx_word;
              bits_left <= WORD_W;
              cs_n <= '0';
              state <= LEAD;
            end if;
          when LEAD =>
            if tick then
              sclk_i <= not sclk_i;
              if CPHA = '0' then
                rx_sh <= rx_sh(WORD_W - 2 downto 0) & miso;
              end if;
              state <= TRAIL;
            end if;
          when TRAIL =>
            if tick then
              sclk_i <= not sclk_i;
              if CPHA = '1' then
                rx_sh <= rx_sh(WORD_W - 2 downto 0) & miso;
              end if;
              tx_sh <= tx_sh(WORD_W - 2 downto 0) & '0';
              bits_left <= bits_left - 1;
              state <= FINISH when bits_left = 1 else LEAD;
            end if;
          when FINISH =>
            cs_n <= '1';
            rx_word <= rx_sh;
            done <= '1';
            state <= IDLE;
        end case;
      end if;
    end if;
  end process fsm;

  sclk <= sclk_i;
  mosi <= tx_sh(WORD_W - 1);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (RES : positive := 10);
  port (
    clk   : in  std_logic;
    duty  : in  unsigned(RES - 1 downto 0);
    o     : out std_logic
  );
end entity;

architecture rtl of pwm is
  signal cnt : unsigned(RES - 1 downto 0) := (others => '0');
begin
  cnt <= cnt + 1 when rising_edge(clk);
  o <= '1' when cnt < duty else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debouncer is
  generic (CLK_HZ : positive := 50_000_000; SETTLE : time := 10 ms);
  port (clk : in std_logic; btn : in std_logic; clean : out std_logic; pressed : out std_logic);
end entity;

architecture rtl of debouncer is
  constant CLK_PERIOD : time := 1 sec / CLK_HZ;
  constant LIMIT : natural := SETTLE / CLK_PERIOD;
  signal sync : std_logic_vector(1 downto 0) := "00";
  signal count : natural range 0 to LIMIT := 0;
  signal stable, stable_d : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & btn;
      stable_d <= stable;
      if sync(1) = stable then
        count <= 0;
      elsif count = LIMIT then
        stable <= sync(1);
        count <= 0;
      else
        count <= count + 1;
      end if;
    end if;
  end process;
  clean <= stable;
  pressed <= stable and not stable_d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_system is
  port (
    clk, rst : in std_logic;
    btn : in std_logic;
    sclk, mosi, cs_n : out std_logic;
    miso : in std_logic;
    led : out std_logic
  );
end entity;

architecture rtl of spi_system is
  signal go, done : std_logic;
  signal rx : std_logic_vector(15 downto 0);
  signal duty : unsigned(9 downto 0);
begin
  deb : entity work.debouncer
    generic map (CLK_HZ => 1_000_000, SETTLE => 1 ms)
    port map (clk => clk, btn => btn, clean => open, pressed => go);

  spi : entity work.spi_master
    generic map (CPOL => '1', CPHA => '1', WORD_W => 16, CLK_DIV => 8)
    port map (
      clk => clk, rst => rst, start => go, tx_word => x"9F00",
      rx_word => rx, done => done,
      sclk => sclk, mosi => mosi, miso => miso, cs_n => cs_n);

  duty <= unsigned(rx(9 downto 0)) when rising_edge(clk) and done = '1';

  led_pwm : entity work.pwm
    generic map (RES => duty'length)
    port map (clk, duty, led);
end architecture;
