-- SPI master (mode from generics) talking to a shift-register slave model; frames carry a CRC-8
-- computed by a generic-polynomial CRC unit; stimulus from a generic-tap LFSR.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity lfsr is
  generic (WIDTH : positive := 8; TAPS : std_logic_vector; SEED : std_logic_vector);
  port (clk, rst, step : in std_logic; q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of lfsr is
  signal r : std_logic_vector(WIDTH - 1 downto 0);
begin
  assert TAPS'length = WIDTH and SEED'length = WIDTH report "generic widths" severity failure;
  q <= r;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= SEED;
      elsif step = '1' then
        fb := xor (r and TAPS);
        r <= r(WIDTH - 2 downto 0) & fb;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity crc_serial is
  generic (POLY : std_logic_vector; INIT : std_logic := '0');
  port (clk, clear, en, din : in std_logic;
        crc : out std_logic_vector(POLY'length - 1 downto 0));
end entity;

architecture rtl of crc_serial is
  constant W : natural := POLY'length;
  constant P : std_logic_vector(W - 1 downto 0) := POLY;
  signal r : std_logic_vector(W - 1 downto 0) := (others => INIT);
begin
  crc <= r;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if clear = '1' then
        r <= (others => INIT);
      elsif en = '1' then
        fb := r(W - 1) xor din;
        for i in W - 1 downto 1 loop
          r(i) <= r(i - 1) xor (fb and P(i));
        end loop;
        r(0) <= fb;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_master is
  generic (CPOL : std_logic := '0'; CPHA : std_logic := '0'; DIV : positive := 2; BITS : positive := 8);
  port (clk, rst : in std_logic;
        go : in std_logic;
        tx : in std_logic_vector(BITS - 1 downto 0);
        rx : out std_logic_vector(BITS - 1 downto 0);
        busy : out std_logic;
        sclk, mosi, cs_n : out std_logic;
        miso : in std_logic);
end entity;

architecture rtl of spi_master is
  signal div_cnt : natural range 0 to DIV - 1;
  signal edges : natural range 0 to 2 * BITS;
  signal sh_tx, sh_rx : std_logic_vector(BITS - 1 downto 0);
  signal sck : std_logic;
  signal active : boolean;
begin
  sclk <= sck;
  busy <= '1' when active else '0';
  cs_n <= '0' when active else '1';
  mosi <= sh_tx(BITS - 1) when active else 'Z';

  process (clk)
    variable leading : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        active <= false;
        sck <= CPOL;
        div_cnt <= 0;
      elsif not active then
        sck <= CPOL;
        if go = '1' then
          active <= true;
          sh_tx <= tx;
          edges <= 0;
          div_cnt <= 0;
        end if;
      elsif div_cnt = DIV - 1 then
        div_cnt <= 0;
        if edges = 2 * BITS then
          active <= false;
          rx <= sh_rx;
        else
          sck <= not sck;
          edges <= edges + 1;
          leading := edges mod 2 = 0;
          -- sample on the first edge for CPHA = 0, on the second for CPHA = 1
          if leading = (CPHA = '0') then
            sh_rx <= sh_rx(BITS - 2 downto 0) & miso;
          elsif edges /= 0 or CPHA = '1' then
            if not (CPHA = '1' and edges = 0) then
              sh_tx <= sh_tx(BITS - 2 downto 0) & '0';
            end if;
          end if;
        end if;
      else
        div_cnt <= div_cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave_model is
  generic (CPOL : std_logic; CPHA : std_logic; BITS : positive);
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic);
end entity;

architecture model of spi_slave_model is
  -- answers each frame with the previous frame inverted
  signal reply : std_logic_vector(BITS - 1 downto 0) := (others => '1');
begin
  process
    variable sh : std_logic_vector(BITS - 1 downto 0);
    variable out_bits : std_logic_vector(BITS - 1 downto 0);
    impure function sample_edge return boolean is
    begin
      return (sclk'event and sclk = (CPOL xor CPHA xor '1'));
    end function;
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    out_bits := reply;
    if CPHA = '0' then
      miso <= out_bits(BITS - 1);
    end if;
    for i in BITS - 1 downto 0 loop
      if CPHA = '1' then
        wait until sclk'event;           -- launch edge
        miso <= out_bits(i);
      end if;
      wait until sclk = (CPOL xor CPHA xor '1');
      sh := sh(BITS - 2 downto 0) & mosi;
      if CPHA = '0' and i > 0 then
        wait until sclk'event;           -- shift edge
        miso <= out_bits(i - 1);
      end if;
    end loop;
    wait until cs_n = '1';
    reply <= not sh;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant BITS : positive := 8;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal done : boolean := false;
  signal step, go : std_logic := '0';
  signal rnd : std_logic_vector(7 downto 0);
  type mode_array is array (0 to 3) of std_logic_vector(BITS - 1 downto 0);
  signal rx : mode_array;
  signal busy, sclk, mosi, cs_n, miso : std_logic_vector(0 to 3);
  signal crc_clear, crc_en, crc_din : std_logic := '0';
  signal crc8 : std_logic_vector(7 downto 0);
  signal crc16 : std_logic_vector(15 downto 0);
begin
  clk <= not clk after 5 ns when not done;

  gen : entity work.lfsr generic map (WIDTH => 8, TAPS => "10111000", SEED => x"A5")
    port map (clk => clk, rst => rst, step => step, q => rnd);

  modes : for m in 0 to 3 generate
    constant POL : std_logic := to_unsigned(m, 2)(1);
    constant PHA : std_logic := to_unsigned(m, 2)(0);
  begin
    master : entity work.spi_master
      generic map (CPOL => POL, CPHA => PHA, DIV => 2 + m, BITS => BITS)
      port map (clk => clk, rst => rst, go => go, tx => rnd, rx => rx(m), busy => busy(m),
                sclk => sclk(m), mosi => mosi(m), cs_n => cs_n(m), miso => miso(m));
    slave : entity work.spi_slave_model
      generic map (CPOL => POL, CPHA => PHA, BITS => BITS)
      port map (sclk => sclk(m), mosi => mosi(m), cs_n => cs_n(m), miso => miso(m));
  end generate;

  crc_a : entity work.crc_serial generic map (POLY => x"07")
    port map (clk => clk, clear => crc_clear, en => crc_en, din => crc_din, crc => crc8);
  crc_b : entity work.crc_serial generic map (POLY => x"1021", INIT => '1')
    port map (clk => clk, clear => crc_clear, en => crc_en, din => crc_din, crc => crc16);

  stim : process
    variable prev : std_logic_vector(7 downto 0) := (others => '0');
    variable first : boolean := true;
    variable msg : std_logic_vector(31 downto 0) := x"31323334";   -- "1234"
  begin
    wait for 22 ns;
    rst <= '0';
    for frame in 1 to 5 loop
      wait until rising_edge(clk);
      go <= '1';
      wait until rising_edge(clk);
      go <= '0';
      wait until rising_edge(clk) and busy = "0000";
      for m in 0 to 3 loop
        if not first then
          assert rx(m) = not prev
            report "mode " & integer'image(m) & " frame " & integer'image(frame) & ": got " &
              to_hstring(rx(m)) & ", expected " & to_hstring(not prev) severity error;
        end if;
      end loop;
      prev := rnd;
      first := false;
      step <= '1';
      wait until rising_edge(clk);
      step <= '0';
      report "frame " & integer'image(frame) & " sent " & to_hstring(prev) & " got " & to_hstring(rx(0));
    end loop;
    -- CRC of "1234", MSB first
    crc_clear <= '1';
    wait until rising_edge(clk);
    crc_clear <= '0';
    for i in msg'range loop
      crc_din <= msg(i);
      crc_en <= '1';
      wait until rising_edge(clk);
    end loop;
    crc_en <= '0';
    wait until rising_edge(clk);
    report "CRC-8 " & to_hstring(crc8) & ", CRC-16/CCITT-FALSE " & to_hstring(crc16);
    done <= true;
    wait;
  end process;
end architecture;
