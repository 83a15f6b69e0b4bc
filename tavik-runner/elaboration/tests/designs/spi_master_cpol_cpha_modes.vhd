library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (
    CPOL    : std_logic := '0';
    CPHA    : std_logic := '0';
    WIDTH   : positive  := 8;
    CLK_DIV : positive  := 2);
  port (
    clk, rst : in  std_logic;
    start    : in  std_logic;
    tx_data  : in  std_logic_vector(WIDTH - 1 downto 0);
    rx_data  : out std_logic_vector(WIDTH - 1 downto 0);
    busy     : out std_logic;
    done     : out std_logic;
    sclk     : out std_logic;
    mosi     : out std_logic;
    miso     : in  std_logic;
    cs_n     : out std_logic);
end entity;

architecture rtl of spi_master is
  type state_t is (IDLE, LEAD, TRAIL, FINISH);
  signal state    : state_t := IDLE;
  signal div_cnt  : natural range 0 to CLK_DIV - 1 := 0;
  signal bit_cnt  : natural range 0 to WIDTH := 0;
  signal shreg_tx : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal shreg_rx : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal sclk_i   : std_logic := CPOL;
begin
  sclk <= sclk_i;
  cs_n <= '1' when state = IDLE else '0';
  busy <= '0' when state = IDLE else '1';
  mosi <= shreg_tx(WIDTH - 1) when state /= IDLE else 'Z';

  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state  <= IDLE;
        sclk_i <= CPOL;
      else
        case state is
          when IDLE =>
            if start = '1' then
              shreg_tx <= tx_data;
              bit_cnt  <= 0;
              div_cnt  <= 0;
              state    <= LEAD;
            end if;
          when LEAD | TRAIL =>
            if div_cnt = CLK_DIV - 1 then
              div_cnt <= 0;
              sclk_i  <= not sclk_i;
              if state = LEAD then
                -- leading edge: sample when CPHA = 0
                if CPHA = '0' then
                  shreg_rx <= shreg_rx(WIDTH - 2 downto 0) & miso;
                elsif bit_cnt /= 0 then
                  shreg_tx <= shreg_tx(WIDTH - 2 downto 0) & '0';
                end if;
                state <= TRAIL;
              else
                if CPHA = '1' then
                  shreg_rx <= shreg_rx(WIDTH - 2 downto 0) & miso;
                else
                  shreg_tx <= shreg_tx(WIDTH - 2 downto 0) & '0';
                end if;
                bit_cnt <= bit_cnt + 1;
                if bit_cnt = WIDTH - 1 then
                  state <= FINISH;
                else
                  state <= LEAD;
                end if;
              end if;
            else
              div_cnt <= div_cnt + 1;
            end if;
          when FINISH =>
            rx_data <= shreg_rx;
            done    <= '1';
            state   <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- Behavioural slave: echoes the previous byte, samples on the edge its mode names.
entity spi_slave_model is
  generic (CPOL, CPHA : std_logic; WIDTH : positive := 8);
  port (sclk, mosi, cs_n : in std_logic; miso : out std_logic;
        got : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture behav of spi_slave_model is
begin
  process
    variable tx : std_logic_vector(WIDTH - 1 downto 0) := x"C3";
    variable rx : std_logic_vector(WIDTH - 1 downto 0);
    -- sample edge: leading edge for CPHA = 0, trailing edge for CPHA = 1
    impure function sample_edge return boolean is
      variable lead_rise : boolean := CPOL = '0';
    begin
      if CPHA = '0' then
        return (lead_rise and rising_edge(sclk)) or (not lead_rise and falling_edge(sclk));
      else
        return (lead_rise and falling_edge(sclk)) or (not lead_rise and rising_edge(sclk));
      end if;
    end function;
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    for i in WIDTH - 1 downto 0 loop
      if CPHA = '0' then
        miso <= tx(i);
      else
        wait until sclk'event;        -- leading edge: drive
        miso <= tx(i);
      end if;
      wait until sclk'event and sample_edge;
      rx(i) := mosi;
    end loop;
    wait until cs_n = '1';
    got <= rx;
    tx  := rx;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant NMODES : natural := 4;
  type slv8_array is array (natural range <>) of std_logic_vector(7 downto 0);
  signal clk   : std_logic := '0';
  signal rst   : std_logic := '1';
  signal start : std_logic_vector(0 to NMODES - 1) := (others => '0');
  signal done, busy, sclk, mosi, miso, cs_n : std_logic_vector(0 to NMODES - 1);
  signal tx, rx, got : slv8_array(0 to NMODES - 1);
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;

  modes : for m in 0 to NMODES - 1 generate
    constant POL : std_logic := to_unsigned(m, 2)(1);
    constant PHA : std_logic := to_unsigned(m, 2)(0);
  begin
    dut : entity work.spi_master
      generic map (CPOL => POL, CPHA => PHA, WIDTH => 8, CLK_DIV => 2)
      port map (clk => clk, rst => rst, start => start(m), tx_data => tx(m), rx_data => rx(m),
                busy => busy(m), done => done(m), sclk => sclk(m), mosi => mosi(m),
                miso => miso(m), cs_n => cs_n(m));
    slave : entity work.spi_slave_model
      generic map (CPOL => POL, CPHA => PHA)
      port map (sclk => sclk(m), mosi => mosi(m), cs_n => cs_n(m), miso => miso(m), got => got(m));

    stim : process
      constant VALUES : slv8_array := (x"5A", x"81", x"FF", x"00");
      variable expect_back : std_logic_vector(7 downto 0) := x"C3";
    begin
      wait until rst = '0';
      assert sclk(m) = POL report "idle clock level wrong in mode " & integer'image(m);
      for i in VALUES'range loop
        wait until rising_edge(clk);
        tx(m)    <= std_logic_vector(unsigned(VALUES(i)) + m);
        start(m) <= '1';
        wait until rising_edge(clk);
        start(m) <= '0';
        wait until rising_edge(clk) and done(m) = '1';
        wait for 1 ns;
        assert rx(m) = expect_back
          report "mode " & integer'image(m) & " rx " & to_hstring(rx(m)) & " expected " & to_hstring(expect_back)
          severity error;
        assert got(m) = std_logic_vector(unsigned(VALUES(i)) + m)
          report "mode " & integer'image(m) & " slave got " & to_hstring(got(m)) severity error;
        expect_back := got(m);
      end loop;
      wait for m * 1 ns;
      report "mode " & integer'image(m) & " (CPOL=" & std_logic'image(POL) & ", CPHA=" & std_logic'image(PHA)
        & ") last exchange " & to_hstring(rx(m)) & "/" & to_hstring(got(m));
      wait;
    end process;
  end generate;

  process
  begin
    wait for 22 ns;
    rst <= '0';
    wait for 2 us;
    stop_clk <= true;
    report "all modes done";
    wait;
  end process;
end architecture;
