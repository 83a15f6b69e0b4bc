library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package spi_pkg is
  constant NSLAVES : positive := 3;
  type spi_mode_t is record
    cpol : std_logic;
    cpha : std_logic;
  end record;
  type mode_array is array (natural range <>) of spi_mode_t;
  constant MODES : mode_array(0 to NSLAVES - 1) := (('0', '0'), ('1', '1'), ('0', '1'));
  type xfer_t is record
    slave : natural range 0 to NSLAVES - 1;
    tx    : std_logic_vector(7 downto 0);
    rx    : std_logic_vector(7 downto 0);
  end record;
  type xfer_list is array (positive range <>) of xfer_t;
  function mode_str(m : spi_mode_t) return string;
end package;

package body spi_pkg is
  function mode_str(m : spi_mode_t) return string is
  begin
    return "cpol=" & std_logic'image(m.cpol) & " cpha=" & std_logic'image(m.cpha);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

entity spi_master is
  generic (HALF_PERIOD : positive := 2);
  port (
    clk, rst : in std_logic;
    start : in std_logic;
    mode : in spi_mode_t;
    sel : in natural range 0 to NSLAVES - 1;
    tx : in std_logic_vector(7 downto 0);
    rx : out std_logic_vector(7 downto 0);
    done : out std_logic;
    sclk : out std_logic;
    mosi : out std_logic;
    miso : in std_logic;
    cs_n : out std_logic_vector(NSLAVES - 1 downto 0)
  );
end entity;

architecture rtl of spi_master is
  signal busy : boolean := false;
  signal div : natural range 0 to HALF_PERIOD - 1 := 0;
  signal edges : natural range 0 to 16 := 0;
  signal sh_tx, sh_rx : std_logic_vector(7 downto 0);
  signal sclk_i : std_logic := '0';
  signal m : spi_mode_t;
begin
  sclk <= sclk_i;
  process (clk)
    variable leading : boolean;
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        busy <= false;
        cs_n <= (others => '1');
        sclk_i <= '0';
        mosi <= '0';
      elsif not busy then
        sclk_i <= mode.cpol;
        if start = '1' then
          m <= mode;
          busy <= true;
          cs_n <= (others => '1');
          cs_n(sel) <= '0';
          sh_tx <= tx;
          edges <= 0;
          div <= 0;
          if mode.cpha = '0' then
            mosi <= tx(7);
            sh_tx <= tx(6 downto 0) & '0';
          end if;
        end if;
      else
        if div = HALF_PERIOD - 1 then
          div <= 0;
          if edges = 16 then
            busy <= false;
            cs_n <= (others => '1');
            rx <= sh_rx;
            done <= '1';
          else
            sclk_i <= not sclk_i;
            edges <= edges + 1;
            leading := (edges mod 2) = 0;
            -- sample on the first edge for cpha 0, on the second for cpha 1
            if leading = (m.cpha = '0') then
              sh_rx <= sh_rx(6 downto 0) & miso;
            else
              mosi <= sh_tx(7);
              sh_tx <= sh_tx(6 downto 0) & '0';
            end if;
          end if;
        else
          div <= div + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

entity spi_slave is
  generic (ID : natural; MODE : spi_mode_t);
  port (
    sclk, mosi, cs_n : in std_logic;
    miso : out std_logic;
    last_rx : out std_logic_vector(7 downto 0)
  );
end entity;

architecture beh of spi_slave is
  signal sh : std_logic_vector(7 downto 0);
  signal reply : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(16#A0# + ID, 8));
  constant SAMPLE_RISING : boolean := (MODE.cpol xor MODE.cpha) = '0';
begin
  process (sclk, cs_n)
    variable cnt : natural range 0 to 8 := 0;
  begin
    if cs_n'event and cs_n = '0' then
      sh <= reply;
      cnt := 0;
      if MODE.cpha = '0' then
        miso <= reply(7);
      else
        miso <= 'X';
      end if;
    elsif cs_n'event and cs_n = '1' then
      miso <= 'Z';
    elsif cs_n = '0' and sclk'event then
      if (sclk = '1') = SAMPLE_RISING then
        sh <= sh(6 downto 0) & mosi;
        cnt := cnt + 1;
        if cnt = 8 then
          last_rx <= sh(6 downto 0) & mosi;
          reply <= (sh(6 downto 0) & mosi) xor x"FF";
        end if;
      else
        if MODE.cpha = '1' or cnt > 0 then
          miso <= sh(7) when MODE.cpha = '1' else sh(7);
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, done, sclk, mosi, miso : std_logic;
  signal cs_n : std_logic_vector(NSLAVES - 1 downto 0);
  signal mode : spi_mode_t := MODES(0);
  signal sel : natural range 0 to NSLAVES - 1 := 0;
  signal tx, rx : std_logic_vector(7 downto 0);
  type byte_array is array (0 to NSLAVES - 1) of std_logic_vector(7 downto 0);
  signal slave_rx : byte_array;
  signal finished : boolean := false;
  constant PLAN : xfer_list := (
    (0, x"3C", x"A0"), (1, x"81", x"A1"), (2, x"5A", x"A2"),
    (0, x"FF", x"C3"), (1, x"00", x"7E"), (2, x"12", x"A5"));
begin
  clk <= not clk after 5 ns when not finished;

  master : entity work.spi_master
    generic map (HALF_PERIOD => 3)
    port map (clk => clk, rst => rst, start => start, mode => mode, sel => sel, tx => tx, rx => rx,
              done => done, sclk => sclk, mosi => mosi, miso => miso, cs_n => cs_n);

  slaves : for i in 0 to NSLAVES - 1 generate
    s : entity work.spi_slave
      generic map (ID => i, MODE => MODES(i))
      port map (sclk => sclk, mosi => mosi, cs_n => cs_n(i), miso => miso, last_rx => slave_rx(i));
  end generate;

  stim : process
    variable errors : natural := 0;
  begin
    start <= '0';
    wait for 20 ns;
    rst <= '0';
    for k in PLAN'range loop
      wait until rising_edge(clk);
      mode <= MODES(PLAN(k).slave);
      sel <= PLAN(k).slave;
      tx <= PLAN(k).tx;
      wait until rising_edge(clk);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      report "xfer " & integer'image(k) & " slave " & integer'image(PLAN(k).slave) & " ("
        & mode_str(MODES(PLAN(k).slave)) & ") sent " & to_hstring(PLAN(k).tx) & " got " & to_hstring(rx)
        & " slave saw " & to_hstring(slave_rx(PLAN(k).slave));
      if rx /= PLAN(k).rx or slave_rx(PLAN(k).slave) /= PLAN(k).tx then
        errors := errors + 1;
        report "mismatch in transfer " & integer'image(k) severity error;
      end if;
      assert miso = 'Z' report "bus not released: " & std_logic'image(miso) severity warning;
    end loop;
    report "done with " & integer'image(errors) & " errors at " & time'image(now);
    finished <= true;
    wait;
  end process;
end architecture;
