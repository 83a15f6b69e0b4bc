library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (CPOL : std_logic := '0'; CLK_DIV : positive := 2);
  port (clk, rst : in std_logic; start : in std_logic; tx : in std_logic_vector(7 downto 0);
        rx : out std_logic_vector(7 downto 0); busy : out std_logic;
        sclk : out std_logic; mosi : out std_logic; miso : in std_logic; cs_n : out std_logic);
end entity;

architecture rtl of spi_master is
  type state_t is (idle, shifting, done);
  signal state : state_t := idle;
  signal sh_tx, sh_rx : std_logic_vector(7 downto 0);
  signal bit_cnt : integer range 0 to 8 := 0;
  signal div : integer range 0 to CLK_DIV - 1 := 0;
  signal sclk_i : std_logic := CPOL;
begin
  sclk <= sclk_i;
  busy <= '0' when state = idle else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle; cs_n <= '1'; sclk_i <= CPOL; mosi <= '0';
      else
        case state is
          when idle =>
            if start = '1' then
              sh_tx <= tx; bit_cnt <= 0; div <= 0; cs_n <= '0'; state <= shifting;
              mosi <= tx(7);
            end if;
          when shifting =>
            if div = CLK_DIV - 1 then
              div <= 0;
              sclk_i <= not sclk_i;
              if sclk_i = CPOL then
                sh_rx <= sh_rx(6 downto 0) & miso;
              else
                sh_tx <= sh_tx(6 downto 0) & '0';
                mosi <= sh_tx(6);
                bit_cnt <= bit_cnt + 1;
                if bit_cnt = 7 then
                  state <= done;
                end if;
              end if;
            else
              div <= div + 1;
            end if;
          when done =>
            cs_n <= '1'; rx <= sh_rx; state <= idle;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave_model is
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic; reply : in std_logic_vector(7 downto 0);
        got : out std_logic_vector(7 downto 0));
end entity;

architecture beh of spi_slave_model is
begin
  process
    variable sh : std_logic_vector(7 downto 0);
    variable rsp : std_logic_vector(7 downto 0);
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    rsp := reply;
    miso <= rsp(7);
    for i in 7 downto 0 loop
      wait until rising_edge(sclk);
      sh(i) := mosi;
      wait until falling_edge(sclk) or cs_n = '1';
      if i > 0 then
        miso <= rsp(i - 1);
      end if;
    end loop;
    got <= sh;
    wait until cs_n = '1';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, busy, sclk, mosi, miso, cs_n : std_logic := '0';
  signal tx, rx, reply, got : std_logic_vector(7 downto 0) := x"00";
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  m : entity work.spi_master generic map (CLK_DIV => 3) port map (clk, rst, start, tx, rx, busy, sclk, mosi, miso, cs_n);
  s : entity work.spi_slave_model port map (sclk, mosi, cs_n, miso, reply, got);
  process
    type bytes is array (natural range <>) of std_logic_vector(7 downto 0);
    constant sends : bytes := (x"A5", x"3C", x"FF", x"01");
    constant replies : bytes := (x"5A", x"C3", x"00", x"80");
  begin
    wait for 20 ns;
    wait until falling_edge(clk);
    rst <= '0';
    for i in sends'range loop
      tx <= sends(i); reply <= replies(i);
      start <= '1';
      wait until falling_edge(clk);
      start <= '0';
      wait until busy = '0';
      wait for 1 ns;
      report "sent " & to_hstring(sends(i)) & " slave got " & to_hstring(got) & " master rx " & to_hstring(rx)
        & " match " & boolean'image(got = sends(i) and rx = replies(i)) & " @" & time'image(now);
      wait until falling_edge(clk);
    end loop;
    running <= false;
    wait;
  end process;
end architecture;
