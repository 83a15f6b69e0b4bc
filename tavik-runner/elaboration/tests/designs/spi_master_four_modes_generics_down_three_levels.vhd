library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity spi_master is
  generic (CPOL, CPHA : std_logic := '0'; DIV : positive := 4; WIDTH : positive := 8);
  port (clk, rst : in std_logic;
        start : in std_logic; tx : in std_logic_vector(WIDTH - 1 downto 0);
        rx : out std_logic_vector(WIDTH - 1 downto 0); busy : buffer std_logic;
        sclk : out std_logic; mosi : out std_logic; miso : in std_logic; cs_n : out std_logic);
end entity;
architecture rtl of spi_master is
  type st_t is (IDLE, XFER, DONE);
  signal st : st_t := IDLE;
  signal div_cnt : natural range 0 to DIV - 1 := 0;
  signal edges : natural range 0 to 2 * WIDTH := 0;
  signal sh_tx, sh_rx : std_logic_vector(WIDTH - 1 downto 0);
  signal sclk_i : std_logic := CPOL;
begin
  sclk <= sclk_i;
  busy <= '0' when st = IDLE else '1';
  cs_n <= '1' when st = IDLE else '0';
  mosi <= sh_tx(WIDTH - 1);
  process (clk)
    variable leading : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        st <= IDLE; sclk_i <= CPOL;
      else
        case st is
          when IDLE =>
            sclk_i <= CPOL;
            if start = '1' then
              sh_tx <= tx; st <= XFER; div_cnt <= 0; edges <= 0;
            end if;
          when XFER =>
            if div_cnt = DIV - 1 then
              div_cnt <= 0;
              sclk_i <= not sclk_i;
              leading := (edges mod 2) = 0;
              -- sample on leading edge when CPHA=0, trailing when CPHA=1
              if leading = (CPHA = '0') then
                sh_rx <= sh_rx(WIDTH - 2 downto 0) & miso;
              elsif edges /= 0 or CPHA = '0' then
                sh_tx <= sh_tx(WIDTH - 2 downto 0) & '0';
              end if;
              if edges = 2 * WIDTH - 1 then st <= DONE; else edges <= edges + 1; end if;
            else
              div_cnt <= div_cnt + 1;
            end if;
          when DONE =>
            rx <= sh_rx; st <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity spi_wrap is
  generic (MODE : natural range 0 to 3 := 0; CLK_DIV : positive := 4);
  port (clk, rst, start : in std_logic; tx : in std_logic_vector(7 downto 0); rx : out std_logic_vector(7 downto 0);
        busy : out std_logic; sclk, mosi, cs_n : out std_logic; miso : in std_logic);
end entity;
architecture rtl of spi_wrap is
  function bit_of(n, b : natural) return std_logic is
  begin
    if (n / 2 ** b) mod 2 = 1 then return '1'; else return '0'; end if;
  end function;
begin
  m : entity work.spi_master
    generic map (CPOL => bit_of(MODE, 1), CPHA => bit_of(MODE, 0), DIV => CLK_DIV, WIDTH => 8)
    port map (clk => clk, rst => rst, start => start, tx => tx, rx => rx, busy => busy,
              sclk => sclk, mosi => mosi, miso => miso, cs_n => cs_n);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity spi_slave_model is
  generic (MODE : natural range 0 to 3);
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic; last_rx : out std_logic_vector(7 downto 0));
end entity;
architecture model of spi_slave_model is
  constant CPOL : boolean := MODE >= 2;
  constant CPHA : boolean := MODE mod 2 = 1;
begin
  process
    variable sh : std_logic_vector(7 downto 0) := x"5A";
    variable rxv : std_logic_vector(7 downto 0);
    variable cnt : natural := 0;
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    loop
      cnt := cnt + 1;
      sh := std_logic_vector(to_unsigned((cnt * 29 + MODE) mod 256, 8));
      if not CPHA then miso <= sh(7); end if;
      for i in 7 downto 0 loop
        -- leading edge
        if CPOL then wait until falling_edge(sclk); else wait until rising_edge(sclk); end if;
        if CPHA then miso <= sh(i); else rxv(i) := mosi; end if;
        -- trailing edge
        if CPOL then wait until rising_edge(sclk); else wait until falling_edge(sclk); end if;
        if CPHA then rxv(i) := mosi; elsif i > 0 then miso <= sh(i - 1); end if;
      end loop;
      last_rx <= rxv;
      wait until cs_n = '1';
      miso <= 'Z';
      wait until cs_n = '0';
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity spi_system is
  generic (MODE : natural := 0; CLK_DIV : positive := 3);
  port (clk, rst, start : in std_logic; tx : in std_logic_vector(7 downto 0); rx, slave_rx : out std_logic_vector(7 downto 0);
        busy : out std_logic);
end entity;
architecture struct of spi_system is
  signal sclk, mosi, miso, cs_n : std_logic;
begin
  miso <= 'H';  -- pull-up on the bus
  w : entity work.spi_wrap generic map (MODE => MODE, CLK_DIV => CLK_DIV)
    port map (clk, rst, start, tx, rx, busy, sclk, mosi, cs_n, miso);
  s : entity work.spi_slave_model generic map (MODE) port map (sclk, mosi, cs_n, miso, slave_rx);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  type slv8_arr is array (0 to 3) of std_logic_vector(7 downto 0);
  signal start : std_logic_vector(0 to 3) := (others => '0');
  signal busy : std_logic_vector(0 to 3);
  signal tx : slv8_arr := (others => x"00");
  signal rx, srx : slv8_arr;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  g : for m in 0 to 3 generate
    sys : entity work.spi_system generic map (MODE => m, CLK_DIV => 2 + m)
      port map (clk => clk, rst => rst, start => start(m), tx => tx(m), rx => rx(m), slave_rx => srx(m), busy => busy(m));
  end generate;

  drivers : for m in 0 to 3 generate
    process
      variable errs : natural := 0;
      variable expect_miso : std_logic_vector(7 downto 0);
    begin
      wait until rst = '0';
      for n in 1 to 40 loop
        wait until rising_edge(clk);
        tx(m) <= std_logic_vector(to_unsigned((n * 53 + m * 7) mod 256, 8));
        start(m) <= '1';
        wait until rising_edge(clk);
        start(m) <= '0';
        wait until rising_edge(clk) and busy(m) = '0';
        wait for 1 ns;
        expect_miso := std_logic_vector(to_unsigned((n * 29 + m) mod 256, 8));
        if rx(m) /= expect_miso or srx(m) /= tx(m) then
          errs := errs + 1;
          if errs <= 3 then
            report "mode " & integer'image(m) & " xfer " & integer'image(n) & ": master got " & to_hstring(rx(m))
              & " (exp " & to_hstring(expect_miso) & "), slave got " & to_hstring(srx(m)) & " (exp " & to_hstring(tx(m)) & ")" severity error;
          end if;
        end if;
      end loop;
      report "mode " & integer'image(m) & " done with " & integer'image(errs) & " errors at " & time'image(now);
      wait;
    end process;
  end generate;

  process
  begin
    wait for 23 ns;
    rst <= '0';
    wait for 100 us;
    stop <= true;
    wait;
  end process;
end architecture;
