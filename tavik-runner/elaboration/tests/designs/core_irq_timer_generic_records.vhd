library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package irq_pkg is
  type prio_array_t is array (natural range <>) of natural range 0 to 7;
  type timer_cfg_t is record
    period    : positive;
    one_shot  : boolean;
    irq_line  : natural;
  end record;
  type timer_cfg_array_t is array (natural range <>) of timer_cfg_t;
  constant timer_cfg_default : timer_cfg_t := (period => 10, one_shot => false, irq_line => 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.irq_pkg.all;

entity timer is
  generic (CFG : timer_cfg_t := timer_cfg_default);
  port (clk, rst : in std_ulogic; tick : out std_ulogic);
end entity;

architecture rtl of timer is
  signal cnt : natural range 0 to CFG.period - 1 := 0;
  signal fired : boolean := false;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= 0; tick <= '0'; fired <= false;
    elsif rising_edge(clk) then
      tick <= '0';
      if cnt = CFG.period - 1 then
        cnt <= 0;
        if not (CFG.one_shot and fired) then tick <= '1'; end if;
        fired <= true;
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.irq_pkg.all;

entity irq_ctrl is
  generic (PRIO : prio_array_t);
  port (clk, rst : in std_ulogic; req : in std_ulogic_vector(PRIO'range); ack : in std_ulogic;
        irq : out std_ulogic; id : out natural range PRIO'range);
end entity;

architecture rtl of irq_ctrl is
  signal pending : std_ulogic_vector(PRIO'range) := (others => '0');
begin
  process (clk, rst)
    variable best, best_p : integer;
    variable p : std_ulogic_vector(PRIO'range);
  begin
    if rst = '1' then
      pending <= (others => '0'); irq <= '0'; id <= PRIO'low;
    elsif rising_edge(clk) then
      p := pending or req;
      best := -1; best_p := -1;
      for i in PRIO'range loop
        next when p(i) = '0';
        if PRIO(i) > best_p then best := i; best_p := PRIO(i); end if;
      end loop;
      if ack = '1' and best >= 0 then
        p(best) := '0';
      end if;
      pending <= p;
      irq <= or p;
      if best >= 0 then id <= best; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.irq_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant timers : timer_cfg_array_t := ((period => 4, one_shot => false, irq_line => 2),
                                          (period => 7, one_shot => true, irq_line => 0),
                                          timer_cfg_default);
  signal clk, rst, ack, irq : std_ulogic := '0';
  signal req : std_ulogic_vector(0 to 3) := (others => '0');
  signal id : natural range 0 to 3;
  signal ticks : std_ulogic_vector(timers'range);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  tg : for t in timers'range generate
    u : entity work.timer generic map (CFG => timers(t)) port map (clk, rst, ticks(t));
  end generate;
  process (all)
  begin
    req <= (others => '0');
    for t in timers'range loop
      if ticks(t) = '1' then req(timers(t).irq_line) <= '1'; end if;
    end loop;
  end process;
  ic : entity work.irq_ctrl generic map (PRIO => (0 => 5, 1 => 1, 2 => 3, 3 => 7))
    port map (clk => clk, rst => rst, req => req, ack => ack, irq => irq, id => id);
  process
    variable served : natural := 0;
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    for cyc in 1 to 40 loop
      wait until rising_edge(clk);
      ack <= '0';
      if irq = '1' and cyc mod 3 = 0 then
        report "cycle " & integer'image(cyc) & " serve irq " & integer'image(id);
        ack <= '1';
        served := served + 1;
      end if;
    end loop;
    report "served " & integer'image(served);
    stop <= true;
    wait;
  end process;
end architecture;
