library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pwm_pkg is
  type duty_array_t is array (natural range <>) of natural range 0 to 16;
  component pwm_channel is
    generic (DUTY : natural; PERIOD : positive := 16; INVERT : boolean := false);
    port (clk, rst : in std_ulogic; pwm : out std_ulogic; wrap : out std_ulogic);
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm_channel is
  generic (DUTY : natural; PERIOD : positive := 16; INVERT : boolean := false);
  port (clk, rst : in std_ulogic; pwm : out std_ulogic; wrap : out std_ulogic);
end entity;

architecture rtl of pwm_channel is
  signal cnt : natural range 0 to PERIOD - 1;
  signal level : std_ulogic;
begin
  process (clk, rst) is
  begin
    if rst = '1' then
      cnt <= 0;
    elsif rising_edge(clk) then
      cnt <= (cnt + 1) mod PERIOD;
    end if;
  end process;
  level <= '1' when cnt < DUTY else '0';
  out_sel : if INVERT generate
    pwm <= not level;
  else generate
    pwm <= level;
  end generate;
  wrap <= '1' when cnt = PERIOD - 1 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pwm_pkg.all;

entity tb is
  generic (DUTIES : duty_array_t := (0, 4, 8, 15, 16));
end entity;

architecture sim of tb is
  signal clk, rst : std_ulogic := '0';
  signal pwm : std_ulogic_vector(DUTIES'range);
  signal wrap0 : std_ulogic;
  signal stop : boolean := false;
  type count_array_t is array (DUTIES'range) of natural;
  signal highs : count_array_t := (others => 0);
begin
  clk <= not clk after 5 ns when not stop;
  chans : for i in DUTIES'range generate
    first : if i = DUTIES'low generate
      u : pwm_channel generic map (DUTY => DUTIES(i)) port map (clk, rst, pwm(i), wrap0);
    elsif i = DUTIES'high generate
      u : pwm_channel generic map (DUTY => 16 - DUTIES(i), INVERT => true)
        port map (clk => clk, rst => rst, pwm => pwm(i), wrap => open);
    else generate
      u : pwm_channel generic map (DUTY => DUTIES(i)) port map (clk => clk, rst => rst, pwm => pwm(i), wrap => open);
    end generate;
    count : process (clk)
    begin
      if rising_edge(clk) and pwm(i) = '1' and rst = '0' then
        highs(i) <= highs(i) + 1;
      end if;
    end process;
  end generate;

  process
    variable wraps : natural := 0;
  begin
    rst <= '1';
    wait until falling_edge(clk);
    rst <= '0';
    while wraps < 3 loop
      wait until rising_edge(clk);
      if wrap0 = '1' then wraps := wraps + 1; end if;
    end loop;
    wait for 1 ns;
    for i in DUTIES'range loop
      report "channel " & integer'image(i) & " duty " & integer'image(DUTIES(i)) & " high "
        & integer'image(highs(i));
    end loop;
    assert highs(2) = 24 severity error;
    stop <= true;
    wait;
  end process;
end architecture;
