-- SPI master and slave pair, both generic in CPOL/CPHA and word width;
-- a for-generate builds one pair per mode and the bench exchanges words
-- full duplex on all four.
library ieee;
use ieee.std_logic_1164.all;

entity spi_master is
  generic (CPOL, CPHA : std_ulogic; WIDTH : positive; HALF_PERIOD : time);
  port (
    start : in boolean;
    tx : in std_ulogic_vector(WIDTH - 1 downto 0);
    rx : out std_ulogic_vector(WIDTH - 1 downto 0);
    done : out boolean := false;
    sclk : out std_ulogic := CPOL;
    mosi : out std_ulogic := '0';
    miso : in std_ulogic;
    cs_n : out std_ulogic := '1');
end entity;

architecture behaviour of spi_master is
begin
  process
    variable sr : std_ulogic_vector(WIDTH - 1 downto 0);
  begin
    wait until start;
    done <= false;
    sr := tx;
    cs_n <= '0';
    if CPHA = '0' then
      mosi <= sr(WIDTH - 1);
    end if;
    wait for HALF_PERIOD;
    for i in 1 to WIDTH loop
      sclk <= not CPOL;               -- leading edge
      if CPHA = '0' then
        sr := sr(WIDTH - 2 downto 0) & miso;
      else
        mosi <= sr(WIDTH - 1);
      end if;
      wait for HALF_PERIOD;
      sclk <= CPOL;                   -- trailing edge
      if CPHA = '0' then
        if i < WIDTH then
          mosi <= sr(WIDTH - 1);
        end if;
      else
        sr := sr(WIDTH - 2 downto 0) & miso;
      end if;
      wait for HALF_PERIOD;
    end loop;
    cs_n <= '1';
    rx <= sr;
    done <= true;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave is
  generic (CPOL, CPHA : std_ulogic; WIDTH : positive);
  port (
    sclk, mosi, cs_n : in std_ulogic;
    miso : out std_ulogic;
    load : in std_ulogic_vector(WIDTH - 1 downto 0);
    received : out std_ulogic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of spi_slave is
  signal sr : std_ulogic_vector(WIDTH - 1 downto 0);
  -- sample on the leading edge for CPHA=0, on the trailing one for CPHA=1
  constant SAMPLE_HIGH : boolean := (CPOL xor CPHA) = '0';
begin
  miso <= sr(WIDTH - 1) when cs_n = '0' else 'Z';
  process (sclk, cs_n, load)
    variable sampled : std_ulogic;
  begin
    if cs_n = '1' then
      sr <= load;
    elsif (SAMPLE_HIGH and rising_edge(sclk)) or (not SAMPLE_HIGH and falling_edge(sclk)) then
      sampled := mosi;
      sr <= sr(WIDTH - 2 downto 0) & sampled;
      received <= sr(WIDTH - 2 downto 0) & sampled;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 12;
  subtype word is std_ulogic_vector(W - 1 downto 0);
  type word_array is array (0 to 3) of word;
  type bool_array is array (0 to 3) of boolean;
  signal start, done : bool_array := (others => false);
  signal m_tx, m_rx, s_load, s_rx : word_array;
  signal sclk, mosi, miso, cs_n : std_ulogic_vector(0 to 3);
begin
  modes : for m in 0 to 3 generate
    constant POL : std_ulogic := to_unsigned(m, 2)(1);
    constant PHA : std_ulogic := to_unsigned(m, 2)(0);
  begin
    master : entity work.spi_master
      generic map (CPOL => POL, CPHA => PHA, WIDTH => W, HALF_PERIOD => 10 ns * (m + 1))
      port map (start => start(m), tx => m_tx(m), rx => m_rx(m), done => done(m),
                sclk => sclk(m), mosi => mosi(m), miso => miso(m), cs_n => cs_n(m));
    slave : entity work.spi_slave
      generic map (CPOL => POL, CPHA => PHA, WIDTH => W)
      port map (sclk => sclk(m), mosi => mosi(m), cs_n => cs_n(m), miso => miso(m),
                load => s_load(m), received => s_rx(m));
  end generate;

  process
    variable a, b : word;
    variable ok : natural := 0;
  begin
    for round in 1 to 3 loop
      for m in 0 to 3 loop
        a := std_ulogic_vector(to_unsigned(round * 1000 + m * 77, W));
        b := not std_ulogic_vector(to_unsigned(round * 321 + m, W));
        m_tx(m) <= a;
        s_load(m) <= b;
      end loop;
      wait for 1 ns;
      start <= (others => true);
      wait for 1 ns;
      start <= (others => false);
      wait until done = bool_array'(others => true);
      for m in 0 to 3 loop
        if m_rx(m) = s_load(m) and s_rx(m) = m_tx(m) then
          ok := ok + 1;
        else
          report "mode " & integer'image(m) & " master got " & to_hstring(m_rx(m)) & " slave got "
            & to_hstring(s_rx(m)) severity error;
        end if;
      end loop;
      report "round " & integer'image(round) & " finished at " & time'image(now);
    end loop;
    report "spi: " & integer'image(ok) & " of 12 exchanges correct, miso released: "
      & to_string(miso);
    wait;
  end process;
end architecture;
