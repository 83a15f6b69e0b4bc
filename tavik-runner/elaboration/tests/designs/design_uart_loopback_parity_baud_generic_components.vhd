library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLK_HZ : positive; BAUD : positive; PARITY : boolean := false);
  port (
    clk, rst : in std_logic;
    start : in std_logic;
    data : in std_logic_vector(7 downto 0);
    busy : out std_logic;
    txd : out std_logic
  );
end entity;

architecture rtl of uart_tx is
  constant DIV : positive := CLK_HZ / BAUD;
  type state_t is (IDLE, START_BIT, DATA_BITS, PARITY_BIT, STOP_BIT);
  signal state : state_t := IDLE;
  signal cnt : natural range 0 to DIV - 1 := 0;
  signal bitn : natural range 0 to 7 := 0;
  signal sh : std_logic_vector(7 downto 0) := (others => '0');
begin
  busy <= '0' when state = IDLE else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE;
        txd <= '1';
        cnt <= 0;
      else
        case state is
          when IDLE =>
            txd <= '1';
            if start = '1' then
              sh <= data;
              state <= START_BIT;
              cnt <= 0;
              txd <= '0';
            end if;
          when others =>
            if cnt = DIV - 1 then
              cnt <= 0;
              case state is
                when START_BIT =>
                  state <= DATA_BITS;
                  bitn <= 0;
                  txd <= sh(0);
                when DATA_BITS =>
                  if bitn = 7 then
                    if PARITY then
                      state <= PARITY_BIT;
                      txd <= xor data;
                    else
                      state <= STOP_BIT;
                      txd <= '1';
                    end if;
                  else
                    bitn <= bitn + 1;
                    txd <= sh(bitn + 1);
                  end if;
                when PARITY_BIT =>
                  state <= STOP_BIT;
                  txd <= '1';
                when STOP_BIT =>
                  state <= IDLE;
                when IDLE => null;
              end case;
            else
              cnt <= cnt + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_rx is
  generic (CLK_HZ : positive; BAUD : positive; PARITY : boolean := false);
  port (
    clk, rst : in std_logic;
    rxd : in std_logic;
    valid : out std_logic;
    data : out std_logic_vector(7 downto 0);
    perr, ferr : out std_logic
  );
end entity;

architecture rtl of uart_rx is
  constant DIV : positive := CLK_HZ / BAUD;
  type state_t is (IDLE, START_BIT, DATA_BITS, PARITY_BIT, STOP_BIT);
  signal state : state_t := IDLE;
  signal cnt : natural range 0 to DIV - 1 := 0;
  signal bitn : natural range 0 to 7 := 0;
  signal sh : std_logic_vector(7 downto 0) := (others => '0');
  signal rx_s1, rx_s2 : std_logic := '1';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rx_s1 <= rxd;
      rx_s2 <= rx_s1;
      valid <= '0';
      if rst = '1' then
        state <= IDLE;
        perr <= '0';
        ferr <= '0';
      else
        case state is
          when IDLE =>
            if rx_s2 = '0' then
              state <= START_BIT;
              cnt <= 0;
            end if;
          when START_BIT =>
            if cnt = DIV / 2 - 1 then
              cnt <= 0;
              if rx_s2 = '0' then
                state <= DATA_BITS;
                bitn <= 0;
              else
                state <= IDLE;
              end if;
            else
              cnt <= cnt + 1;
            end if;
          when DATA_BITS =>
            if cnt = DIV - 1 then
              cnt <= 0;
              sh <= rx_s2 & sh(7 downto 1);
              if bitn = 7 then
                state <= PARITY_BIT when PARITY else STOP_BIT;
              else
                bitn <= bitn + 1;
              end if;
            else
              cnt <= cnt + 1;
            end if;
          when PARITY_BIT =>
            if cnt = DIV - 1 then
              cnt <= 0;
              perr <= (xor sh) xor rx_s2;
              state <= STOP_BIT;
            else
              cnt <= cnt + 1;
            end if;
          when STOP_BIT =>
            if cnt = DIV - 1 then
              cnt <= 0;
              ferr <= not rx_s2;
              data <= sh;
              valid <= '1';
              state <= IDLE;
            else
              cnt <= cnt + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (BAUD : positive := 1_000_000);
end entity;

architecture test of tb is
  constant CLK_HZ : positive := 16_000_000;
  constant CLK_PERIOD : time := 1 sec / CLK_HZ;
  constant BIT_TIME : time := 1 sec / BAUD;

  component uart_tx is
    generic (CLK_HZ : positive; BAUD : positive; PARITY : boolean := false);
    port (clk, rst, start : in std_logic; data : in std_logic_vector(7 downto 0);
          busy, txd : out std_logic);
  end component;
  component uart_rx is
    generic (CLK_HZ : positive; BAUD : positive; PARITY : boolean := false);
    port (clk, rst, rxd : in std_logic; valid : out std_logic;
          data : out std_logic_vector(7 downto 0); perr, ferr : out std_logic);
  end component;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, busy, line, valid, perr, ferr : std_logic;
  signal txdata, rxdata : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MESSAGE : string := "Hi UART!";
  signal received : string(1 to MESSAGE'length) := (others => ' ');
  signal nrx : natural := 0;
begin
  clk <= not clk after CLK_PERIOD / 2 when not done;

  tx0 : uart_tx generic map (CLK_HZ => CLK_HZ, BAUD => BAUD, PARITY => true)
    port map (clk => clk, rst => rst, start => start, data => txdata, busy => busy, txd => line);
  rx0 : uart_rx generic map (CLK_HZ, BAUD, true)
    port map (clk, rst, line, valid, rxdata, perr, ferr);

  driver : process
    variable t0 : time;
  begin
    start <= '0';
    txdata <= (others => '0');
    wait for 5 * CLK_PERIOD;
    rst <= '0';
    for i in MESSAGE'range loop
      wait until rising_edge(clk) and busy = '0';
      txdata <= std_logic_vector(to_unsigned(character'pos(MESSAGE(i)), 8));
      start <= '1';
      t0 := now;
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
    end loop;
    wait until busy = '0';
    wait;
  end process;

  catcher : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      assert perr = '0' report "parity error on byte " & integer'image(nrx) severity error;
      assert ferr = '0' report "framing error" severity error;
      received(nrx + 1) <= character'val(to_integer(unsigned(rxdata)));
      nrx <= nrx + 1;
      report "rx " & to_hstring(rxdata) & " '" & character'val(to_integer(unsigned(rxdata))) & "'";
    end if;
  end process;

  -- checks the bit time on the line with a second observer
  bit_timer : process
    variable fall, rise : time;
  begin
    wait until line = '0';
    fall := now;
    wait until line = '1';
    rise := now;
    report "first low pulse " & time'image(rise - fall) & " (bit " & time'image(BIT_TIME) & ")";
    wait;
  end process;

  finish_p : process
  begin
    wait until nrx = MESSAGE'length for 200 us;
    report "received """ & received & """ at " & time'image(now);
    assert received = MESSAGE report "message corrupted" severity failure;
    done <= true;
    std.env.finish;
  end process;
end architecture;
