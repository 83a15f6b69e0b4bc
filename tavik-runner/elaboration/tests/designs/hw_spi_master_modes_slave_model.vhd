-- SPI master with CPOL/CPHA generics talking to a behavioural shift-register slave.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (WIDTH : positive := 8; CLK_DIV : positive := 2; CPOL : std_logic := '0'; CPHA : std_logic := '0');
  port (clk, rst : in std_logic;
        start : in std_logic; tx_data : in std_logic_vector(WIDTH - 1 downto 0);
        rx_data : out std_logic_vector(WIDTH - 1 downto 0); done : out std_logic;
        sclk, mosi, cs_n : out std_logic; miso : in std_logic);
end entity;

architecture rtl of spi_master is
  type state_t is (S_IDLE, S_LEAD, S_TRAIL, S_END);
  signal state : state_t := S_IDLE;
  signal div : natural range 0 to CLK_DIV - 1 := 0;
  signal bits : natural range 0 to WIDTH := 0;
  signal sh_tx, sh_rx : std_logic_vector(WIDTH - 1 downto 0);
  signal sck : std_logic := CPOL;
begin
  sclk <= sck;
  mosi <= sh_tx(WIDTH - 1);
  process (clk) begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= S_IDLE; cs_n <= '1'; sck <= CPOL; div <= 0;
      elsif div /= 0 then
        div <= div - 1;
      else
        case state is
          when S_IDLE =>
            if start = '1' then
              cs_n <= '0'; sh_tx <= tx_data; bits <= WIDTH; state <= S_LEAD; div <= CLK_DIV - 1;
            end if;
          when S_LEAD =>
            sck <= not sck; div <= CLK_DIV - 1;
            if CPHA = '0' then
              sh_rx <= sh_rx(WIDTH - 2 downto 0) & miso;
            elsif bits /= WIDTH then
              sh_tx <= sh_tx(WIDTH - 2 downto 0) & '0';
            end if;
            state <= S_TRAIL;
          when S_TRAIL =>
            sck <= not sck; div <= CLK_DIV - 1;
            if CPHA = '0' then
              sh_tx <= sh_tx(WIDTH - 2 downto 0) & '0';
            else
              sh_rx <= sh_rx(WIDTH - 2 downto 0) & miso;
            end if;
            if bits = 1 then state <= S_END; else bits <= bits - 1; state <= S_LEAD; end if;
          when S_END =>
            cs_n <= '1'; rx_data <= sh_rx; done <= '1'; state <= S_IDLE;
          when others =>
            state <= S_IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave_model is
  generic (WIDTH : positive := 8; CPOL : std_logic := '0'; CPHA : std_logic := '0');
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic; reply : in std_logic_vector(WIDTH - 1 downto 0);
        got : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture behav of spi_slave_model is
begin
  process
    variable sh, rx : std_logic_vector(WIDTH - 1 downto 0);
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    sh := reply;
    for i in WIDTH - 1 downto 0 loop
      if CPHA = '0' then
        miso <= sh(i);
        wait until sclk'event;
        rx(i) := mosi;
        wait until sclk'event;
      else
        wait until sclk'event;
        miso <= sh(i);
        wait until sclk'event;
        rx(i) := mosi;
      end if;
    end loop;
    got <= rx;
    wait until cs_n = '1';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type mode_array is array (0 to 3) of std_logic_vector(1 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  rst <= '0' after 22 ns;

  modes : for m in 0 to 3 generate
    constant POL : std_logic := std_logic(to_unsigned(m, 2)(1));
    constant PHA : std_logic := std_logic(to_unsigned(m, 2)(0));
    signal start, done, sclk, mosi, cs_n, miso : std_logic := '0';
    signal txd, rxd, got : std_logic_vector(7 downto 0);
    constant REPLY : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(16#3C# + 17 * m, 8));
  begin
    master : entity work.spi_master generic map (WIDTH => 8, CLK_DIV => 2, CPOL => POL, CPHA => PHA)
      port map (clk, rst, start, txd, rxd, done, sclk, mosi, cs_n, miso);
    slave : entity work.spi_slave_model generic map (8, POL, PHA)
      port map (sclk => sclk, mosi => mosi, cs_n => cs_n, miso => miso, reply => REPLY, got => got);
    drive : process begin
      txd <= std_logic_vector(to_unsigned(16#A1# + m, 8));
      wait until rst = '0';
      wait for m * 400 ns;
      wait until rising_edge(clk);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until done = '1';
      wait for 1 ns;
      report "mode " & integer'image(m) & " cpol " & std_logic'image(POL) & " cpha " & std_logic'image(PHA)
        & ": master got " & to_hstring(rxd) & ", slave got " & to_hstring(got);
      assert rxd = REPLY and got = txd report "mode " & integer'image(m) & " mismatch" severity error;
      wait;
    end process;
  end generate;

  stop : process begin
    wait for 2 us;
    finished <= true;
    wait;
  end process;
end architecture;
