-- Legacy heartbeat: VHDL-93 style with Synopsys arithmetic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity prescaler is
  generic (DIV : integer := 4);
  port (clk, rst : in std_logic; tick : out std_logic);
end prescaler;

architecture rtl of prescaler is
  signal cnt : std_logic_vector(7 downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        cnt <= (others => '0');
        tick <= '0';
      elsif conv_integer(cnt) = DIV - 1 then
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
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity heartbeat is
  generic (DIV : integer := 4; HALF : integer := 3);
  port (clk, rst : in std_logic; led : out std_logic; beats : out std_logic_vector(15 downto 0));
end heartbeat;

architecture rtl of heartbeat is
  component prescaler
    generic (DIV : integer := 4);
    port (clk, rst : in std_logic; tick : out std_logic);
  end component;
  signal tick, led_i : std_logic;
  signal half_cnt : unsigned(3 downto 0);
  signal nbeats : std_logic_vector(15 downto 0);
begin
  u_pre : prescaler generic map (DIV => DIV) port map (clk => clk, rst => rst, tick => tick);

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        half_cnt <= (others => '0');
        led_i <= '0';
        nbeats <= (others => '0');
      elsif tick = '1' then
        if half_cnt = conv_unsigned(HALF - 1, 4) then
          half_cnt <= (others => '0');
          led_i <= not led_i;
          if led_i = '1' then
            nbeats <= nbeats + "0000000000000001";
          end if;
        else
          half_cnt <= half_cnt + 1;
        end if;
      end if;
    end if;
  end process;
  led <= led_i;
  beats <= nbeats;
end rtl;

configuration heartbeat_cfg of heartbeat is
  for rtl
    for u_pre : prescaler
      use entity work.prescaler(rtl);
    end for;
  end for;
end heartbeat_cfg;
