-- Instances that leave ports open or unassociated and rely on port defaults
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  type mode_t is (COUNT_UP, COUNT_DOWN, HOLD);
  type ctl_t is record
    mode : mode_t;
    step : unsigned(3 downto 0);
  end record;
  constant CTL_DEFAULT : ctl_t := (mode => COUNT_UP, step => x"1");
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity counter is
  generic (W : positive := 8);
  port (
    clk     : in std_logic;
    rst     : in std_logic := '0';
    ctl     : in ctl_t := CTL_DEFAULT;
    load    : in std_logic := '0';
    load_v  : in unsigned(W - 1 downto 0) := (others => '0');
    mask    : in std_logic_vector(W - 1 downto 0) := (others => '1');
    q       : out unsigned(W - 1 downto 0);
    wrap    : out std_logic;
    q_gray  : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of counter is
  signal cnt : unsigned(W - 1 downto 0) := (others => '0');
  signal step : unsigned(W - 1 downto 0);
begin
  step <= resize(ctl.step, W);
  process (clk)
  begin
    if rising_edge(clk) then
      wrap <= '0';
      if rst = '1' then
        cnt <= (others => '0');
      elsif load = '1' then
        cnt <= load_v;
      else
        case ctl.mode is
          when COUNT_UP =>
            if cnt > (2 ** W - 1) - step then wrap <= '1'; end if;
            cnt <= cnt + step;
          when COUNT_DOWN =>
            if cnt < step then wrap <= '1'; end if;
            cnt <= cnt - step;
          when HOLD => null;
        end case;
      end if;
    end if;
  end process;
  q <= cnt and unsigned(mask);
  q_gray <= std_logic_vector(cnt xor shift_right(cnt, 1));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component counter is
    generic (W : positive := 8);
    port (
      clk    : in std_logic;
      rst    : in std_logic := '0';
      ctl    : in ctl_t := CTL_DEFAULT;
      load   : in std_logic := '0';
      load_v : in unsigned(W - 1 downto 0) := (others => '0');
      mask   : in std_logic_vector(W - 1 downto 0) := (others => '1');
      q      : out unsigned(W - 1 downto 0);
      wrap   : out std_logic;
      q_gray : out std_logic_vector(W - 1 downto 0));
  end component;

  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal q_a : unsigned(7 downto 0);
  signal q_b : unsigned(3 downto 0);
  signal wrap_b : std_logic;
  signal q_c : unsigned(5 downto 0);
  signal gray_d : std_logic_vector(2 downto 0);
  signal ctl_c : ctl_t := (COUNT_DOWN, x"3");
  signal load_c : std_logic := '1';
  signal wraps : natural := 0;
begin
  clk <= not clk after 5 ns when running;

  -- only the clock and one output: every other input takes its default
  a : entity work.counter port map (clk => clk, q => q_a, wrap => open, q_gray => open);

  -- 4-bit component instance, outputs partly open, mask given as a literal aggregate
  b : counter generic map (W => 4)
    port map (clk => clk, ctl => (COUNT_UP, x"5"), mask => "0111", q => q_b, wrap => wrap_b, q_gray => open);

  -- down counter loaded once; the reset left open
  c : entity work.counter generic map (W => 6)
    port map (clk => clk, rst => open, ctl => ctl_c, load => load_c, load_v => to_unsigned(40, 6), q => q_c,
              wrap => open, q_gray => open);

  -- positional association throughout, two outputs open
  d : entity work.counter generic map (W => 3) port map (clk, '0', CTL_DEFAULT, '0', "000", "111", open, open,
                                                       gray_d);

  process (clk)
  begin
    if rising_edge(clk) and wrap_b = '1' then
      wraps <= wraps + 1;
    end if;
  end process;

  process
  begin
    wait until rising_edge(clk);
    load_c <= '0';
    for i in 1 to 20 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "a=" & to_string(to_integer(q_a)) & " b=" & to_string(to_integer(q_b)) & " c="
      & to_string(to_integer(q_c)) & " gray=" & to_string(gray_d) & " wraps=" & to_string(wraps);
    assert q_a = 21 severity error;
    assert q_c = to_unsigned((40 - 3 * 20) mod 64, 6) severity error;
    ctl_c.mode <= HOLD;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    assert q_c = to_unsigned((40 - 3 * 20) mod 64, 6) report "hold " & to_string(to_integer(q_c)) severity error;
    running <= false;
    wait;
  end process;
end architecture;
