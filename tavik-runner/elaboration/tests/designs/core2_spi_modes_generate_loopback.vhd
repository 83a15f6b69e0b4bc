-- SPI master and slave in all four clock modes, generated side by side, exchanging words both ways
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (CPOL, CPHA : std_logic := '0'; W : positive := 8; HALF : positive := 2);
  port (clk, rst : in std_logic; start : in std_logic; tx : in std_logic_vector(W - 1 downto 0);
        rx : out std_logic_vector(W - 1 downto 0); done : out std_logic;
        sclk, mosi, cs_n : out std_logic; miso : in std_logic);
end entity;

architecture rtl of spi_master is
  type st_t is (IDLE, RUN, FINISH);
  signal st : st_t := IDLE;
  signal div : natural range 0 to HALF - 1 := 0;
  signal edges : natural range 0 to 2 * W := 0;
  signal sh_tx, sh_rx : std_logic_vector(W - 1 downto 0);
  signal sck : std_logic := CPOL;
begin
  sclk <= sck;
  mosi <= sh_tx(W - 1);
  process (clk)
    variable leading : boolean;
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        st <= IDLE; cs_n <= '1'; sck <= CPOL;
      else
        case st is
          when IDLE =>
            if start = '1' then
              sh_tx <= tx; cs_n <= '0'; edges <= 0; div <= 0; st <= RUN;
            end if;
          when RUN =>
            if div = HALF - 1 then
              div <= 0;
              sck <= not sck;
              leading := sck = CPOL;
              -- sample on the first edge of a bit in mode CPHA=0, on the second in CPHA=1
              if leading = (CPHA = '0') then
                sh_rx <= sh_rx(W - 2 downto 0) & miso;
              elsif edges /= 0 or CPHA = '0' then
                sh_tx <= sh_tx(W - 2 downto 0) & '0';
              end if;
              if edges = 2 * W - 1 then st <= FINISH; end if;
              edges <= edges + 1;
            else
              div <= div + 1;
            end if;
          when FINISH =>
            cs_n <= '1'; done <= '1'; rx <= sh_rx; st <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave is
  generic (CPOL, CPHA : std_logic := '0'; W : positive := 8);
  port (sclk, cs_n, mosi : in std_logic; miso : out std_logic;
        tx : in std_logic_vector(W - 1 downto 0); rx : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of spi_slave is
  signal sh_tx, sh_rx : std_logic_vector(W - 1 downto 0);
  signal sample_clk : std_logic;
begin
  -- mode 0 and 3 sample on rising sclk, modes 1 and 2 on falling
  sample_clk <= sclk xor CPOL xor CPHA;
  miso <= sh_tx(W - 1) when cs_n = '0' else 'Z';

  process (sample_clk, cs_n)
  begin
    if cs_n = '1' then
      null;
    elsif rising_edge(sample_clk) then
      sh_rx <= sh_rx(W - 2 downto 0) & mosi;
    end if;
  end process;

  -- in CPHA=1 modes the first leading edge presents the first bit rather than shifting
  process (sample_clk, cs_n, tx)
    variable first : boolean;
  begin
    if cs_n = '1' then
      sh_tx <= tx;
      first := CPHA = '1';
    elsif falling_edge(sample_clk) then
      if first then
        first := false;
      else
        sh_tx <= sh_tx(W - 2 downto 0) & '0';
      end if;
    end if;
  end process;

  rx <= sh_rx when rising_edge(cs_n);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type word_array is array (0 to 3) of std_logic_vector(7 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start : std_logic := '0';
  signal m_tx, s_tx, m_rx, s_rx : word_array;
  signal done : std_logic_vector(0 to 3);
  signal sclk, mosi, miso, cs_n : std_logic_vector(0 to 3);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  modes : for m in 0 to 3 generate
    constant POL : std_logic := to_unsigned(m, 2)(1);
    constant PHA : std_logic := to_unsigned(m, 2)(0);
  begin
    master : entity work.spi_master
      generic map (CPOL => POL, CPHA => PHA)
      port map (clk => clk, rst => rst, start => start, tx => m_tx(m), rx => m_rx(m), done => done(m),
                sclk => sclk(m), mosi => mosi(m), cs_n => cs_n(m), miso => miso(m));
    slave : entity work.spi_slave
      generic map (CPOL => POL, CPHA => PHA)
      port map (sclk => sclk(m), cs_n => cs_n(m), mosi => mosi(m), miso => miso(m), tx => s_tx(m), rx => s_rx(m));
  end generate;

  process
    variable errors : natural := 0;
  begin
    wait for 20 ns;
    rst <= '0';
    for round in 0 to 2 loop
      for m in 0 to 3 loop
        m_tx(m) <= std_logic_vector(to_unsigned((16#A5# + 37 * m + 71 * round) mod 256, 8));
        s_tx(m) <= std_logic_vector(to_unsigned((16#3C# + 53 * m + 29 * round) mod 256, 8));
      end loop;
      wait until rising_edge(clk);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until done = "1111";
      wait for 1 ns;
      for m in 0 to 3 loop
        if m_rx(m) /= s_tx(m) or s_rx(m) /= m_tx(m) then
          errors := errors + 1;
          report "mode " & integer'image(m) & ": master got " & to_hstring(m_rx(m)) & " slave got "
            & to_hstring(s_rx(m)) severity error;
        end if;
      end loop;
    end loop;
    report "exchanges checked, errors " & integer'image(errors) & ", sclk idle levels " & to_string(sclk);
    running <= false;
    wait;
  end process;
end architecture;
