-- A clock divider and PWM in the style of older cores: std_logic_vector
-- counters incremented with std_logic_unsigned "+", compared with integers,
-- next to a numeric_std unit using to_integer(unsigned()), components
-- bound by default, a for-generate of PWM channels and a bench that counts
-- high cycles per channel.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity clk_div is
  generic (DIVIDE : integer := 4);
  port (clk_in : in std_logic;
        reset : in std_logic;
        tick : out std_logic);
end clk_div;

architecture rtl of clk_div is
  signal cnt : std_logic_vector(7 downto 0);
begin
  process (clk_in, reset)
  begin
    if reset = '1' then
      cnt <= (others => '0');
      tick <= '0';
    elsif clk_in'event and clk_in = '1' then
      if cnt = DIVIDE - 1 then
        cnt <= (others => '0');
        tick <= '1';
      else
        cnt <= cnt + 1;
        tick <= '0';
      end if;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm_channel is
  port (clk : in std_logic;
        reset : in std_logic;
        tick : in std_logic;
        duty : in std_logic_vector(3 downto 0);
        pwm : out std_logic);
end pwm_channel;

architecture rtl of pwm_channel is
  signal phase : unsigned(3 downto 0) := (others => '0');
begin
  process (clk, reset)
  begin
    if reset = '1' then
      phase <= (others => '0');
    elsif rising_edge(clk) then
      if tick = '1' then
        phase <= phase + 1;
      end if;
    end if;
  end process;
  pwm <= '1' when to_integer(phase) < to_integer(unsigned(duty)) else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  component clk_div
    generic (DIVIDE : integer := 4);
    port (clk_in : in std_logic;
          reset : in std_logic;
          tick : out std_logic);
  end component;
  component pwm_channel
    port (clk : in std_logic;
          reset : in std_logic;
          tick : in std_logic;
          duty : in std_logic_vector(3 downto 0);
          pwm : out std_logic);
  end component;
  constant CHANNELS : integer := 4;
  type duty_array is array (0 to CHANNELS-1) of std_logic_vector(3 downto 0);
  type count_array is array (0 to CHANNELS-1) of integer;
  constant duties : duty_array := ("0000", "0100", "1000", "1111");
  signal clk : std_logic := '0';
  signal reset : std_logic := '1';
  signal tick : std_logic;
  signal pwm : std_logic_vector(CHANNELS-1 downto 0);
  signal stop : boolean := false;
  signal cycles : std_logic_vector(15 downto 0) := (others => '0');
begin
  div : clk_div generic map (DIVIDE => 3) port map (clk, reset, tick);

  gen_ch : for i in 0 to CHANNELS-1 generate
    ch : pwm_channel port map (clk => clk, reset => reset, tick => tick, duty => duties(i), pwm => pwm(i));
  end generate;

  clk <= '0' when stop else not clk after 5 ns;

  counting : process (clk)
  begin
    if clk'event and clk = '1' then
      cycles <= cycles + "1";
    end if;
  end process;

  check : process
    variable high : count_array := (others => 0);
    variable ticks : integer := 0;
  begin
    wait for 12 ns;
    reset <= '0';
    for n in 1 to 3 * 16 * 2 loop
      wait until clk'event and clk = '1';
      if tick = '1' then
        ticks := ticks + 1;
      end if;
      for i in 0 to CHANNELS-1 loop
        if pwm(i) = '1' then
          high(i) := high(i) + 1;
        end if;
      end loop;
    end loop;
    for i in 0 to CHANNELS-1 loop
      report "channel " & integer'image(i) & " duty " & integer'image(conv_integer(duties(i)))
        & " high for " & integer'image(high(i)) & " of 96 cycles";
    end loop;
    report "ticks " & integer'image(ticks) & ", cycle counter " & integer'image(conv_integer(cycles))
      & ", counter high byte " & integer'image(conv_integer(cycles(15 downto 8)));
    stop <= true;
    wait;
  end process;
end bench;
