-- Two small peripheral cores: a WS2812-style one-wire LED driver whose bit
-- timings are generics of type time (decoded by a bench monitor that
-- measures pulse widths), and a quadrature encoder decoder with a glitch
-- filter that counts up and down.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity led_driver is
  generic (CLK_PERIOD, T0H, T1H, T_BIT, T_RESET : time);
  port (
    clk, start : in std_logic;
    pixels : in std_logic_vector;      -- sent most significant bit first
    busy : out std_logic;
    dout : out std_logic := '0');
end entity;

architecture rtl of led_driver is
  constant C0H : positive := T0H / CLK_PERIOD;
  constant C1H : positive := T1H / CLK_PERIOD;
  constant CBIT : positive := T_BIT / CLK_PERIOD;
  constant CRESET : positive := T_RESET / CLK_PERIOD;
  type state_t is (idle, send, latch);
  signal state : state_t := idle;
  signal bit_index : natural range 0 to pixels'length := 0;
  signal tick : natural range 0 to CRESET := 0;
  signal frame : std_logic_vector(pixels'length - 1 downto 0);
begin
  busy <= '0' when state = idle else '1';
  process (clk)
    variable high_ticks : positive;
  begin
    if rising_edge(clk) then
      case state is
        when idle =>
          dout <= '0';
          if start = '1' then
            frame <= pixels;
            state <= send;
            bit_index <= pixels'length - 1;
            tick <= 0;
          end if;
        when send =>
          high_ticks := C1H when frame(bit_index) = '1' else C0H;
          dout <= '1' when tick < high_ticks else '0';
          if tick = CBIT - 1 then
            tick <= 0;
            if bit_index = 0 then
              state <= latch;
            else
              bit_index <= bit_index - 1;
            end if;
          else
            tick <= tick + 1;
          end if;
        when latch =>
          dout <= '0';
          if tick = CRESET - 1 then
            state <= idle;
          else
            tick <= tick + 1;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity quad_decoder is
  generic (FILTER : positive := 3);
  port (clk, a, b : in std_logic; position : out signed(15 downto 0); errors : out natural);
end entity;

architecture rtl of quad_decoder is
  signal fa, fb : std_logic := '0';
  signal ha, hb : std_logic_vector(FILTER - 1 downto 0) := (others => '0');
  signal prev : std_logic_vector(1 downto 0) := "00";
  signal pos : signed(15 downto 0) := (others => '0');
  signal bad : natural := 0;
begin
  position <= pos;
  errors <= bad;
  process (clk)
    variable now_ab : std_logic_vector(1 downto 0);
  begin
    if rising_edge(clk) then
      ha <= ha(FILTER - 2 downto 0) & a;
      hb <= hb(FILTER - 2 downto 0) & b;
      -- an input is taken only once it has been stable for FILTER samples
      if ha = (ha'range => '1') then fa <= '1'; elsif ha = (ha'range => '0') then fa <= '0'; end if;
      if hb = (hb'range => '1') then fb <= '1'; elsif hb = (hb'range => '0') then fb <= '0'; end if;
      now_ab := fa & fb;
      prev <= now_ab;
      case std_logic_vector'(prev & now_ab) is
        when "0010" | "1011" | "1101" | "0100" => pos <= pos + 1;
        when "0001" | "0111" | "1110" | "1000" => pos <= pos - 1;
        when "0011" | "1100" | "0110" | "1001" => bad <= bad + 1;
        when others => null;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant T : time := 10 ns;
  signal clk, start, busy, dout : std_logic := '0';
  signal pixels : std_logic_vector(23 downto 0) := x"A5C30F";
  signal qa, qb : std_logic := '0';
  signal position : signed(15 downto 0);
  signal qerrors : natural;
  signal running : boolean := true;
begin
  clk <= not clk after T / 2 when running;

  leds : entity work.led_driver
    generic map (CLK_PERIOD => T, T0H => 300 ns, T1H => 700 ns, T_BIT => 1.2 us, T_RESET => 2 us)
    port map (clk, start, pixels, busy, dout);
  quad : entity work.quad_decoder port map (clk, qa, qb, position, qerrors);

  monitor : process
    variable rise : time;
    variable got : std_logic_vector(23 downto 0);
    variable widths : string(1 to 2) := "..";
  begin
    for i in 23 downto 0 loop
      wait until rising_edge(dout);
      rise := now;
      wait until falling_edge(dout);
      if now - rise > 500 ns then
        got(i) := '1';
        widths(1) := '7';
      else
        got(i) := '0';
        widths(2) := '3';
      end if;
    end loop;
    report "led frame decoded " & to_hstring(got) & ", pulse widths seen " & widths;
    wait;
  end process;

  drive : process
    procedure step(forward : boolean; n : positive) is
      variable phase : natural := 0;
      constant SEQ : std_logic_vector(0 to 7) := "00011110";   -- a then b in quadrature
    begin
      for k in 1 to n loop
        for p in 0 to 3 loop
          phase := p when forward else 3 - p;
          qa <= SEQ(2 * phase);
          qb <= SEQ(2 * phase + 1);
          wait for 8 * T;
        end loop;
      end loop;
    end procedure;
  begin
    wait until falling_edge(clk);
    start <= '1';
    wait until falling_edge(clk);
    start <= '0';
    step(true, 5);
    -- a glitch shorter than the filter is ignored
    qa <= not qa;
    wait for T;
    qa <= not qa;
    wait for 8 * T;
    step(false, 2);
    wait for 8 * T;
    report "quadrature position " & integer'image(to_integer(position)) & ", errors "
      & integer'image(qerrors);
    wait until busy = '0';
    report "led driver idle at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
