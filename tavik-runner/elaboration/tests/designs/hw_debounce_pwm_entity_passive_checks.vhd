-- Debouncer feeding a PWM generator; entity statement parts hold passive checking processes and assertions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debouncer is
  generic (STABLE_CYCLES : positive := 4);
  port (clk : in std_logic; raw : in std_logic; clean : out std_logic; rose : out std_logic);
begin
  assert STABLE_CYCLES >= 2 report "debouncer needs at least two stable cycles" severity failure;
end entity;

architecture rtl of debouncer is
  signal sync : std_logic_vector(1 downto 0) := "00";
  signal count : natural range 0 to STABLE_CYCLES := 0;
  signal state : std_logic := '0';
begin
  clean <= state;
  process (clk) begin
    if rising_edge(clk) then
      sync <= sync(0) & raw;
      rose <= '0';
      if sync(1) = state then
        count <= 0;
      elsif count = STABLE_CYCLES - 1 then
        count <= 0;
        state <= sync(1);
        rose <= sync(1);
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (BITS : positive := 4);
  port (clk : in std_logic; duty : in unsigned(BITS - 1 downto 0); o : out std_logic);
begin
  -- duty must never be unknown once the clock runs
  no_meta : process (clk) is
  begin
    if falling_edge(clk) then
      assert not is_x(std_logic_vector(duty)) report "pwm duty is unknown" severity warning;
    end if;
  end process;
  one_check : assert BITS <= 8 report "wide pwm" severity note;
end entity pwm;

architecture rtl of pwm is
  signal cnt : unsigned(BITS - 1 downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
      o <= '1' when cnt < duty else '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal button, clean, rose, pwm_o : std_logic := '0';
  signal duty : unsigned(3 downto 0) := "UUUU";
  signal high_count : natural := 0;
  signal presses : natural := 0;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  db : entity work.debouncer generic map (STABLE_CYCLES => 4) port map (clk, button, clean, rose);
  p : entity work.pwm generic map (BITS => 4) port map (clk, duty, pwm_o);

  count_presses : process (clk) begin
    if rising_edge(clk) then
      if rose = '1' then
        presses <= presses + 1;
        duty <= to_unsigned(4 * (presses + 1) mod 16, 4);
      elsif now > 20 ns and is_x(std_logic_vector(duty)) then
        duty <= "0000";
      end if;
    end if;
  end process;

  measure : process (clk) begin
    if rising_edge(clk) and pwm_o = '1' then
      high_count <= high_count + 1;
    end if;
  end process;

  stim : process
    procedure bounce(level : std_logic) is
    begin
      for i in 1 to 3 loop
        button <= level; wait for 7 ns;
        button <= not level; wait for 6 ns;
      end loop;
      button <= level;
      wait for 200 ns;
    end procedure;
    variable before : natural;
  begin
    wait for 15 ns;
    for press in 1 to 3 loop
      bounce('1');
      bounce('0');
      before := high_count;
      wait for 160 ns;
      report "after press " & integer'image(press) & ": presses " & integer'image(presses) & " duty "
        & integer'image(to_integer(duty)) & " high cycles in 16 " & integer'image(high_count - before);
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
