library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Baud tick generator: one tick every DIVISOR clocks (16 ticks per bit for the receiver).
entity baud_gen is
  generic (DIVISOR : positive);
  port (clk, rst : in std_logic; tick : out std_logic);
end entity;

architecture rtl of baud_gen is
  signal count : natural range 0 to DIVISOR - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        count <= 0;
      elsif count = DIVISOR - 1 then
        count <= 0;
        tick <= '1';
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx16 is
  port (clk, rst, tick16 : in std_logic; data : in std_logic_vector(7 downto 0); send : in std_logic;
        busy : out std_logic; txd : out std_logic);
end entity;

architecture rtl of uart_tx16 is
  signal frame : std_logic_vector(9 downto 0) := (others => '1');
  signal bits  : natural range 0 to 10 := 0;
  signal sub   : unsigned(3 downto 0) := x"0";
begin
  busy <= '1' when bits /= 0 else '0';
  txd  <= frame(0);
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        frame <= (others => '1'); bits <= 0;
      elsif bits = 0 then
        if send = '1' then
          frame <= '1' & data & '0';
          bits <= 10;
          sub <= x"0";
        end if;
      elsif tick16 = '1' then
        sub <= sub + 1;
        if sub = 15 then
          frame <= '1' & frame(9 downto 1);
          bits <= bits - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Receiver: finds the start bit's middle after 8 ticks, then samples every 16 ticks with a majority of
-- three samples around the middle.
entity uart_rx16 is
  port (clk, rst, tick16, rxd : in std_logic; data : out std_logic_vector(7 downto 0);
        valid, frame_error : out std_logic);
end entity;

architecture rtl of uart_rx16 is
  type state_t is (IDLE, START, DATA_BITS, STOP);
  signal state : state_t := IDLE;
  signal sub : unsigned(3 downto 0) := x"0";
  signal n : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
  signal rx_sync : std_logic_vector(1 downto 0) := "11";
  signal samples : std_logic_vector(2 downto 0) := "111";
  alias rx : std_logic is rx_sync(1);

  function majority(s : std_logic_vector(2 downto 0)) return std_logic is
  begin
    return (s(0) and s(1)) or (s(1) and s(2)) or (s(0) and s(2));
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rx_sync <= rx_sync(0) & rxd;
      valid <= '0';
      frame_error <= '0';
      if rst = '1' then
        state <= IDLE;
      elsif tick16 = '1' then
        sub <= sub + 1;
        if sub >= 6 and sub <= 8 then
          samples <= samples(1 downto 0) & rx;
        end if;
        case state is
          when IDLE =>
            sub <= x"0";
            if rx = '0' then
              state <= START;
            end if;
          when START =>
            if sub = 9 then
              if majority(samples) = '0' then
                state <= DATA_BITS;
                n <= 0;
              else
                state <= IDLE;  -- a glitch, not a start bit
              end if;
            end if;
          when DATA_BITS =>
            if sub = 9 then
              shreg <= majority(samples) & shreg(7 downto 1);
              if n = 7 then
                state <= STOP;
              else
                n <= n + 1;
              end if;
            end if;
          when STOP =>
            if sub = 9 then
              if majority(samples) = '1' then
                data <= shreg;
                valid <= '1';
              else
                frame_error <= '1';
              end if;
              state <= IDLE;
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
  generic (CLK_HZ : positive := 1_843_200; BAUD : positive := 9600);
end entity;

architecture sim of tb is
  constant DIVISOR : positive := CLK_HZ / (16 * BAUD);
  constant CLK_PERIOD : time := 1 sec / CLK_HZ;
  constant BIT_TIME : time := 1 sec / BAUD;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tick : std_logic;
  signal send, busy, txd, valid, ferr : std_logic := '0';
  signal line : std_logic := '1';
  signal tx_data, rx_data : std_logic_vector(7 downto 0) := x"00";
  signal use_model : boolean := false;
  signal model_line : std_logic := '1';
  signal running : boolean := true;
begin
  clk <= not clk after CLK_PERIOD / 2 when running;
  line <= model_line when use_model else txd;

  gen : entity work.baud_gen generic map (DIVISOR => DIVISOR) port map (clk, rst, tick);
  tx : entity work.uart_tx16 port map (clk, rst, tick, tx_data, send, busy, txd);
  rx : entity work.uart_rx16 port map (clk, rst, tick, line, rx_data, valid, ferr);

  monitor : process (clk)
  begin
    if rising_edge(clk) then
      if valid = '1' then
        report "received " & to_hstring(rx_data);
      end if;
      if ferr = '1' then
        report "framing error";
      end if;
    end if;
  end process;

  process
    -- a remote transmitter whose bit time is off by `skew` percent, with a glitch in each bit
    procedure remote_send(b : std_logic_vector(7 downto 0); skew : integer; stop : std_logic := '1') is
      constant T : time := BIT_TIME * (100 + skew) / 100;
      variable frame : std_logic_vector(9 downto 0);
    begin
      frame := stop & b & '0';
      for i in 0 to 9 loop
        model_line <= frame(i);
        wait for T / 8;
        model_line <= not frame(i);   -- a short spike near the start of the bit
        wait for T / 64;
        model_line <= frame(i);
        wait for T - T / 8 - T / 64;
      end loop;
      model_line <= '1';
      wait for T;
    end procedure;
  begin
    report "divisor " & integer'image(DIVISOR) & ", clock period " & time'image(CLK_PERIOD);
    wait for 10 * CLK_PERIOD;
    rst <= '0';
    for i in 0 to 2 loop
      wait until rising_edge(clk);
      tx_data <= std_logic_vector(to_unsigned(16#41# + i * 16#11#, 8));
      send <= '1';
      wait until rising_edge(clk);
      send <= '0';
      wait until busy = '0';
    end loop;
    wait for BIT_TIME;
    use_model <= true;
    remote_send(x"C5", 3);
    remote_send(x"3A", -3);
    remote_send(x"FF", 0, stop => '0');
    wait for 2 * BIT_TIME;
    running <= false;
    wait;
  end process;
end architecture;
