-- An SPI master and slave pair with generics for clock polarity, phase, word width and bit order;
-- the test bench instantiates one pair per mode in a generate loop, exchanges words in both
-- directions and checks what each side received, the clock edges of each word and that the data
-- lines float between words.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package spi_pkg is
  type mode_t is record
    cpol     : std_logic;
    cpha     : std_logic;
    lsb_first: boolean;
  end record;
  type modes_t is array (natural range <>) of mode_t;
  constant MODES : modes_t := (('0', '0', false), ('0', '1', false), ('1', '0', true), ('1', '1', false));
  function mode_image(m : mode_t) return string;
end package;

package body spi_pkg is
  function mode_image(m : mode_t) return string is
  begin
    return "cpol=" & std_logic'image(m.cpol) & " cpha=" & std_logic'image(m.cpha) & " lsb_first="
      & boolean'image(m.lsb_first);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (
    WIDTH     : positive := 8;
    CPOL      : std_logic := '0';
    CPHA      : std_logic := '0';
    LSB_FIRST : boolean := false;
    HALF_DIV  : positive := 2
  );
  port (
    clk, rst : in std_logic;
    start    : in std_logic;
    tx       : in std_logic_vector(WIDTH - 1 downto 0);
    rx       : out std_logic_vector(WIDTH - 1 downto 0);
    busy     : out std_logic;
    sclk     : out std_logic;
    mosi     : out std_logic;
    miso     : in std_logic;
    cs_n     : out std_logic
  );
end entity;

architecture rtl of spi_master is
  signal shift_tx, shift_rx : std_logic_vector(WIDTH - 1 downto 0);
  signal div    : natural range 0 to HALF_DIV - 1 := 0;
  signal edges  : natural range 0 to 2 * WIDTH := 0;
  signal active : boolean := false;
  signal sclk_i : std_logic := CPOL;

  function out_bit(v : std_logic_vector) return std_logic is
  begin
    if LSB_FIRST then
      return v(v'low);
    end if;
    return v(v'high);
  end function;

  function shift_in(v : std_logic_vector; b : std_logic) return std_logic_vector is
  begin
    if LSB_FIRST then
      return b & v(v'high downto v'low + 1);
    end if;
    return v(v'high - 1 downto v'low) & b;
  end function;
begin
  sclk <= sclk_i;
  busy <= '1' when active else '0';
  cs_n <= '0' when active else '1';
  mosi <= out_bit(shift_tx) when active else 'Z';

  process (clk)
    variable leading : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        active <= false;
        sclk_i <= CPOL;
      elsif not active then
        if start = '1' then
          active   <= true;
          shift_tx <= tx;
          edges    <= 0;
          div      <= 0;
        end if;
      elsif div /= HALF_DIV - 1 then
        div <= div + 1;
      else
        div <= 0;
        if edges = 2 * WIDTH then
          active <= false;
          rx     <= shift_rx;
        else
          sclk_i  <= not sclk_i;
          edges   <= edges + 1;
          leading := edges mod 2 = 0;
          -- Sample on the first edge of a bit in phase 0, on the second in phase 1.
          if leading = (CPHA = '0') then
            shift_rx <= shift_in(shift_rx, miso);
          elsif CPHA = '0' or edges /= 0 then
            shift_tx <= shift_in(shift_tx, '0');
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave is
  generic (
    WIDTH     : positive := 8;
    CPOL      : std_logic := '0';
    CPHA      : std_logic := '0';
    LSB_FIRST : boolean := false
  );
  port (
    sclk, mosi, cs_n : in std_logic;
    miso             : out std_logic;
    load             : in std_logic_vector(WIDTH - 1 downto 0);
    received         : out std_logic_vector(WIDTH - 1 downto 0);
    count            : out natural
  );
end entity;

architecture behav of spi_slave is
  signal shift_tx : std_logic_vector(WIDTH - 1 downto 0);
  signal n : natural := 0;
begin
  miso  <= 'Z' when cs_n = '1' else shift_tx(shift_tx'low) when LSB_FIRST else shift_tx(shift_tx'high);
  count <= n;

  process
    variable rx : std_logic_vector(WIDTH - 1 downto 0);
    variable sample_rise : boolean;
  begin
    -- Sample on the rising clock edge in modes 0 and 3, on the falling one in modes 1 and 2.
    sample_rise := (CPOL xor CPHA) = '0';
    wait until falling_edge(cs_n);
    shift_tx <= load;
    for i in 0 to WIDTH - 1 loop
      if sample_rise then
        wait until rising_edge(sclk);
      else
        wait until falling_edge(sclk);
      end if;
      if LSB_FIRST then
        rx := mosi & rx(rx'high downto rx'low + 1);
      else
        rx := rx(rx'high - 1 downto rx'low) & mosi;
      end if;
      if i /= WIDTH - 1 then
        if sample_rise then
          wait until falling_edge(sclk);
        else
          wait until rising_edge(sclk);
        end if;
        if LSB_FIRST then
          shift_tx <= '0' & shift_tx(shift_tx'high downto shift_tx'low + 1);
        else
          shift_tx <= shift_tx(shift_tx'high - 1 downto shift_tx'low) & '0';
        end if;
      end if;
    end loop;
    wait until cs_n = '1';
    received <= rx;
    n <= n + 1;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant WIDTH : positive := 10;
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  type words_t is array (natural range <>) of word_t;
  constant M2S : words_t := ("1010011001", "0000000001", "1000000000", "1111100000", "0110110110");
  constant S2M : words_t := ("0101100110", "1100110011", "0000011111", "1000000001", "0011001100");

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal running : boolean := true;
  type flags_t is array (MODES'range) of boolean;
  signal finished : flags_t := (others => false);
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  rst <= '0' after 20 ns;

  lanes : for m in MODES'range generate
    signal start, busy, sclk, mosi, miso, cs_n : std_logic;
    signal tx, rx, load, received : word_t;
    signal count : natural;
    signal edge_total : natural := 0;
    constant MODE : mode_t := MODES(m);
  begin
    master : entity work.spi_master
      generic map (WIDTH => WIDTH, CPOL => MODE.cpol, CPHA => MODE.cpha, LSB_FIRST => MODE.lsb_first,
                   HALF_DIV => 2 + m)
      port map (clk => clk, rst => rst, start => start, tx => tx, rx => rx, busy => busy,
                sclk => sclk, mosi => mosi, miso => miso, cs_n => cs_n);
    slave : entity work.spi_slave
      generic map (WIDTH => WIDTH, CPOL => MODE.cpol, CPHA => MODE.cpha, LSB_FIRST => MODE.lsb_first)
      port map (sclk => sclk, mosi => mosi, cs_n => cs_n, miso => miso, load => load,
                received => received, count => count);

    idle_check : process (cs_n)
    begin
      if rising_edge(cs_n) then
        assert sclk = MODE.cpol report "lane " & integer'image(m) & ": clock not idle at end" severity error;
      end if;
    end process;

    -- Both data lines float between words, and each word takes two clock edges a bit.
    line_check : process
      variable edges : natural;
    begin
      wait until falling_edge(cs_n);
      edges := 0;
      while cs_n = '0' loop
        wait on sclk, cs_n;
        if sclk'event then
          edges := edges + 1;
        end if;
      end loop;
      assert edges = 2 * WIDTH
        report "lane " & integer'image(m) & ": " & integer'image(edges) & " clock edges in a word" severity error;
      wait for 1 ns;
      assert mosi = 'Z' and miso = 'Z'
        report "lane " & integer'image(m) & ": data lines driven while idle" severity error;
      edge_total <= edge_total + edges;
    end process;

    driver : process
      variable bad : natural := 0;
    begin
      start <= '0';
      wait until rst = '0';
      for w in M2S'range loop
        wait until rising_edge(clk);
        tx   <= M2S(w);
        load <= S2M(w);
        start <= '1';
        wait until rising_edge(clk) and busy = '1';
        start <= '0';
        wait until rising_edge(clk) and busy = '0';
        if rx /= S2M(w) or received /= M2S(w) then
          bad := bad + 1;
          report "lane " & integer'image(m) & " word " & integer'image(w) & ": master got " & to_string(rx)
            & " (sent " & to_string(S2M(w)) & "), slave got " & to_string(received) & " (sent "
            & to_string(M2S(w)) & ")" severity error;
        end if;
      end loop;
      wait for 2 ns;
      report "lane " & integer'image(m) & " " & mode_image(MODE) & ": " & integer'image(count)
        & " words, " & integer'image(edge_total) & " clock edges, " & integer'image(bad) & " bad, done at "
        & time'image(now);
      finished(m) <= true;
      wait;
    end process;
  end generate;

  process
  begin
    wait until finished = (finished'range => true);
    running <= false;
    report "all lanes done";
    wait;
  end process;
end architecture;
