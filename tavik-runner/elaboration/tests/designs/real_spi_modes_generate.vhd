-- An SPI master with CPOL and CPHA generics and a behavioural slave model, instantiated for all four
-- modes by a for-generate; each pair exchanges a block of words and the slave echoes the previous word.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (
    CPOL : std_logic := '0';
    CPHA : std_logic := '0';
    WIDTH : positive := 8;
    CLK_DIV : positive := 4);
  port (
    clk, rst : in std_logic;
    start : in std_logic;
    tx_word : in std_logic_vector(WIDTH - 1 downto 0);
    rx_word : out std_logic_vector(WIDTH - 1 downto 0);
    busy : out std_logic;
    sclk, mosi, cs_n : out std_logic;
    miso : in std_logic);
end entity;

architecture rtl of spi_master is
  signal divider : natural range 0 to CLK_DIV - 1 := 0;
  signal edges : natural range 0 to 2 * WIDTH := 0;
  signal sclk_i : std_logic := CPOL;
  signal shift_out, shift_in : std_logic_vector(WIDTH - 1 downto 0);
  signal active : boolean := false;
begin
  sclk <= sclk_i;
  busy <= '1' when active else '0';
  mosi <= shift_out(WIDTH - 1) when active else 'Z';

  process (clk)
    variable leading : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        active <= false;
        cs_n <= '1';
        sclk_i <= CPOL;
        divider <= 0;
      elsif not active then
        if start = '1' then
          active <= true;
          cs_n <= '0';
          shift_out <= tx_word;
          edges <= 0;
          divider <= 0;
        end if;
      elsif divider /= CLK_DIV - 1 then
        divider <= divider + 1;
      else
        divider <= 0;
        if edges = 2 * WIDTH then
          active <= false;
          cs_n <= '1';
          rx_word <= shift_in;
        else
          sclk_i <= not sclk_i;
          edges <= edges + 1;
          -- An even count is a leading edge of sclk.
          leading := edges mod 2 = 0;
          if leading xor (CPHA = '1') then
            shift_in <= shift_in(WIDTH - 2 downto 0) & miso;
          elsif edges /= 0 then
            shift_out <= shift_out(WIDTH - 2 downto 0) & '0';
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave_model is
  generic (CPOL, CPHA : std_logic; WIDTH : positive; NAME : string);
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic; last_rx : out std_logic_vector);
end entity;

architecture model of spi_slave_model is
begin
  process
    variable reply : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
    variable incoming : std_logic_vector(WIDTH - 1 downto 0);
    variable sample_edge_rising : boolean;
  begin
    -- Mode 0 and 3 sample on the rising edge, modes 1 and 2 on the falling one.
    sample_edge_rising := (CPOL xor CPHA) = '0';
    miso <= 'Z';
    wait until cs_n = '0';
    loop
      if CPHA = '0' then
        miso <= reply(WIDTH - 1);
      end if;
      for i in WIDTH - 1 downto 0 loop
        if CPHA = '1' then
          wait until sclk'event and (sclk = '1') /= (CPOL = '1');
          miso <= reply(i);
        end if;
        if sample_edge_rising then
          wait until rising_edge(sclk);
        else
          wait until falling_edge(sclk);
        end if;
        incoming(i) := mosi;
        if CPHA = '0' and i > 0 then
          wait until sclk'event;
          miso <= reply(i - 1);
        end if;
      end loop;
      wait until cs_n = '1';
      miso <= 'Z';
      last_rx <= incoming;
      reply := incoming;
      wait until cs_n = '0';
    end loop;
  end process;

  check_idle : process (sclk, cs_n)
  begin
    if cs_n = '1' and cs_n'event then
      assert sclk = CPOL report NAME & ": clock not idle at end of frame" severity error;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant WIDTH : positive := 12;
  constant PERIOD : time := 10 ns;
  type word_array is array (natural range <>) of std_logic_vector(WIDTH - 1 downto 0);
  constant WORDS : word_array := (x"A5C", x"0F1", x"800", x"001", x"FFF", x"5A5");
  type bool_array is array (0 to 3) of boolean;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal finished : bool_array := (others => false);
  signal stop_clock : boolean := false;

  function mode_bits(mode : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(mode, 2));
  end function;
begin
  clk <= not clk after PERIOD / 2 when not stop_clock;

  modes : for mode in 0 to 3 generate
    constant CPOL : std_logic := mode_bits(mode)(1);
    constant CPHA : std_logic := mode_bits(mode)(0);
    signal start, busy, sclk, mosi, miso, cs_n : std_logic;
    signal tx, rx, seen : std_logic_vector(WIDTH - 1 downto 0);
  begin
    master : entity work.spi_master
      generic map (CPOL => CPOL, CPHA => CPHA, WIDTH => WIDTH, CLK_DIV => 2 + mode)
      port map (clk => clk, rst => rst, start => start, tx_word => tx, rx_word => rx, busy => busy,
                sclk => sclk, mosi => mosi, cs_n => cs_n, miso => miso);

    slave : entity work.spi_slave_model
      generic map (CPOL => CPOL, CPHA => CPHA, WIDTH => WIDTH, NAME => "mode" & integer'image(mode))
      port map (sclk => sclk, mosi => mosi, cs_n => cs_n, miso => miso, last_rx => seen);

    driver : process
      variable errors : natural := 0;
      variable t0 : time;
    begin
      start <= '0';
      tx <= (others => '0');
      wait until rst = '0';
      t0 := now;
      for i in WORDS'range loop
        wait until rising_edge(clk);
        tx <= WORDS(i);
        start <= '1';
        wait until rising_edge(clk) and busy = '1';
        start <= '0';
        wait until busy = '0' for 10 us;
        assert busy = '0' report "mode " & integer'image(mode) & " hangs" severity failure;
        wait for 0 ns;
        if seen /= WORDS(i) then
          report "mode " & integer'image(mode) & " slave got " & to_hstring(seen) & " expected "
            & to_hstring(WORDS(i)) severity error;
          errors := errors + 1;
        end if;
        if i > WORDS'low and rx /= WORDS(i - 1) then
          report "mode " & integer'image(mode) & " master got " & to_hstring(rx) & " expected "
            & to_hstring(WORDS(i - 1)) severity error;
          errors := errors + 1;
        end if;
      end loop;
      report "mode " & integer'image(mode) & " (CPOL=" & std_logic'image(CPOL) & " CPHA="
        & std_logic'image(CPHA) & "): " & integer'image(WORDS'length) & " words, " & integer'image(errors)
        & " errors, " & to_string((now - t0) / PERIOD) & " cycles, last rx " & to_hstring(rx);
      finished(mode) <= true;
      wait;
    end process;
  end generate;

  control : process
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until finished = (finished'range => true) for 50 us;
    assert finished = (finished'range => true) report "not all modes finished" severity failure;
    report "all modes done at " & to_string(now, ns);
    stop_clock <= true;
    wait;
  end process;
end architecture;
