-- An interrupt controller with per-channel timers and a watchdog, put together the way an older
-- project does it: component declarations, two architectures of the timer, configuration
-- declarations that pick them for the lanes of a for-generate, an entity with a passive check in its
-- statement part, buffer ports, string and time generics, and a block with its own generic and
-- port maps synchronising an external interrupt pin.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer is
  generic (NAME : string := "timer"; PERIOD : natural := 8; TICK : time := 10 ns);
  port (
    clk, rst : in std_logic;
    enable   : in std_logic;
    expired  : buffer std_logic;
    count    : out natural
  );
begin
  -- A passive check: an expiry never lasts more than one clock.
  assert not (expired'stable(TICK * 2) and expired = '1' and now > 0 ns)
    report NAME & ": expiry held" severity error;
end entity;

architecture count_up of timer is
  signal n : natural range 0 to PERIOD := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      expired <= '0';
      if rst = '1' then
        n <= 0;
      elsif enable = '1' then
        if n = PERIOD - 1 then
          n <= 0;
          expired <= '1';
        else
          n <= n + 1;
        end if;
      end if;
    end if;
  end process;
  count <= n;
end architecture;

architecture count_down of timer is
  signal n : natural range 0 to PERIOD := PERIOD - 1;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      expired <= '0';
      if rst = '1' then
        n <= PERIOD - 1;
      elsif enable = '1' then
        if n = 0 then
          n <= PERIOD - 1;
          expired <= '1';
        else
          n <= n - 1;
        end if;
      end if;
    end if;
  end process;
  count <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity irq_ctrl is
  generic (LANES : positive := 4);
  port (
    clk, rst : in std_logic;
    mask     : in std_logic_vector(LANES - 1 downto 0);
    ack      : in std_logic_vector(LANES - 1 downto 0);
    pending  : buffer std_logic_vector(LANES - 1 downto 0);
    irq      : out std_logic;
    vector   : out natural range 0 to LANES - 1
  );
end entity;

architecture rtl of irq_ctrl is
  component timer is
    generic (NAME : string := "timer"; PERIOD : natural := 8; TICK : time := 10 ns);
    port (clk, rst, enable : in std_logic; expired : buffer std_logic; count : out natural);
  end component;
  signal expired : std_logic_vector(LANES - 1 downto 0);
begin
  lane_gen : for i in 0 to LANES - 1 generate
    signal count : natural;
  begin
    t : timer
      generic map (NAME => "lane" & integer'image(i), PERIOD => 5 + 3 * i)
      port map (clk => clk, rst => rst, enable => mask(i), expired => expired(i), count => count);
  end generate;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pending <= (others => '0');
      else
        pending <= (pending or expired) and not ack;
      end if;
    end if;
  end process;

  irq <= or pending;

  -- The lowest pending lane wins.
  process (all)
  begin
    vector <= 0;
    for i in LANES - 1 downto 0 loop
      if pending(i) = '1' then
        vector <= i;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity watchdog is
  generic (LIMIT : positive := 40);
  port (clk, rst, kick : in std_logic; bite : out std_logic);
end entity;

architecture rtl of watchdog is
  component timer is
    generic (NAME : string := "timer"; PERIOD : natural := 8; TICK : time := 10 ns);
    port (clk, rst, enable : in std_logic; expired : buffer std_logic; count : out natural);
  end component;
  signal restart : std_logic;
  signal count : natural;
begin
  restart <= rst or kick;
  t : timer generic map (NAME => "watchdog", PERIOD => LIMIT)
    port map (clk => clk, rst => restart, enable => '1', expired => bite, count => count);
end architecture;

configuration irq_mixed of irq_ctrl is
  for rtl
    for lane_gen(0 to 1)
      for t : timer
        use entity work.timer(count_up);
      end for;
    end for;
    for lane_gen(2 to 3)
      for t : timer
        use entity work.timer(count_down);
      end for;
    end for;
  end for;
end configuration;

configuration watchdog_slow of watchdog is
  for rtl
    for t : timer
      use entity work.timer(count_down) generic map (NAME => "watchdog(slow)", PERIOD => LIMIT * 2);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  component irq_ctrl is
    generic (LANES : positive := 4);
    port (clk, rst : in std_logic; mask, ack : in std_logic_vector(LANES - 1 downto 0);
          pending : buffer std_logic_vector(LANES - 1 downto 0); irq : out std_logic;
          vector : out natural range 0 to LANES - 1);
  end component;
  component watchdog is
    generic (LIMIT : positive := 40);
    port (clk, rst, kick : in std_logic; bite : out std_logic);
  end component;
  for ctrl : irq_ctrl use configuration work.irq_mixed;
  for wd : watchdog use configuration work.watchdog_slow;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal mask, ack, pending : std_logic_vector(3 downto 0) := (others => '0');
  signal irq, kick, bite : std_logic := '0';
  signal vector : natural range 0 to 3;
  signal done : boolean := false;
  signal ext_pin, ext_pulse : std_logic := '0';
  signal ext_count : natural := 0;
begin
  clk <= not clk after 5 ns when not done;

  ctrl : irq_ctrl port map (clk => clk, rst => rst, mask => mask, ack => ack, pending => pending,
                            irq => irq, vector => vector);
  wd : watchdog generic map (LIMIT => 30) port map (clk => clk, rst => rst, kick => kick, bite => bite);

  -- An external interrupt pin, synchronised to the clock, one pulse per rising edge of the pin.
  ext_sync : block
    generic (STAGES : positive);
    generic map (STAGES => 3);
    port (pin, clk : in std_logic; pulse : out std_logic; seen : out natural);
    port map (pin => ext_pin, clk => clk, pulse => ext_pulse, seen => ext_count);
    signal shreg : std_logic_vector(STAGES - 1 downto 0) := (others => '0');
    signal n : natural := 0;
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        shreg <= shreg(STAGES - 2 downto 0) & pin;
        if shreg(STAGES - 2) = '1' and shreg(STAGES - 1) = '0' then
          n <= n + 1;
        end if;
      end if;
    end process;
    pulse <= shreg(STAGES - 2) and not shreg(STAGES - 1);
    seen <= n;
  end block;

  ext_source : process
    type widths_t is array (positive range <>) of time;
    constant WIDTHS : widths_t := (3 ns, 25 ns, 12 ns, 40 ns, 7 ns, 15 ns);
  begin
    wait for 100 ns;
    for i in WIDTHS'range loop
      ext_pin <= '1';
      wait for WIDTHS(i);
      ext_pin <= '0';
      wait for 30 ns;
    end loop;
    wait for 50 ns;
    -- A pin pulse shorter than the clock period is caught only if an edge falls inside it.
    report "external pulses seen " & integer'image(ext_count) & " of " & integer'image(WIDTHS'length)
      & ", pulse now " & std_logic'image(ext_pulse);
    wait;
  end process;

  bite_log : process (bite)
  begin
    if rising_edge(bite) then
      report "watchdog bit at " & time'image(now);
    end if;
  end process;

  handler : process
    variable serviced : natural := 0;
    type counts_t is array (0 to 3) of natural;
    variable per_lane : counts_t := (others => 0);
  begin
    wait for 12 ns;
    rst <= '0';
    mask <= "1111";
    for n in 1 to 24 loop
      wait until rising_edge(clk) and irq = '1';
      -- Kick the watchdog only while servicing the first half.
      if n <= 12 then
        kick <= '1';
      end if;
      ack <= (others => '0');
      ack(vector) <= '1';
      per_lane(vector) := per_lane(vector) + 1;
      serviced := serviced + 1;
      wait until rising_edge(clk);
      ack <= (others => '0');
      kick <= '0';
    end loop;
    report "serviced " & integer'image(serviced) & ": lanes " & integer'image(per_lane(0)) & " "
      & integer'image(per_lane(1)) & " " & integer'image(per_lane(2)) & " " & integer'image(per_lane(3))
      & ", pending " & to_string(pending) & " at " & time'image(now);
    mask <= "0000";
    wait for 700 ns;
    done <= true;
    wait;
  end process;
end architecture;
