-- PID controller over a generic type with operator generics, driving a fixed-point plant
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity pid is
  generic (
    KP : sfixed := to_sfixed(0.5, 3, -12);
    KI : sfixed := to_sfixed(0.125, 3, -12);
    KD : sfixed := to_sfixed(0.0625, 3, -12);
    LIMIT : real := 4.0);
  port (clk, rst : in std_logic;
        setpoint, meas : in sfixed;
        u : out sfixed);
end entity;

architecture rtl of pid is
  subtype state_t is sfixed(u'high + 2 downto u'low);
begin
  process (clk)
    variable err, prev_err : sfixed(setpoint'range);
    variable integ : state_t;
    variable p, i_t, d, total : state_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        integ := (others => '0');
        prev_err := (others => '0');
        u <= to_sfixed(0, u'high, u'low);
      else
        err := resize(setpoint - meas, err'high, err'low);
        integ := resize(integ + KI * err, integ'high, integ'low);
        if integ > LIMIT then
          integ := to_sfixed(LIMIT, integ);
        elsif integ < -LIMIT then
          integ := to_sfixed(-LIMIT, integ);
        end if;
        p := resize(KP * err, p);
        d := resize(KD * (err - prev_err), d);
        total := resize(p + integ + d, total);
        u <= resize(total, u'high, u'low, fixed_saturate, fixed_round);
        prev_err := err;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal sp, y : sfixed(3 downto -12) := (others => '0');
  signal u : sfixed(2 downto -12);
  signal fin : boolean := false;
begin
  clk <= not clk after 5 ns when not fin;
  ctrl : entity work.pid
    generic map (KP => to_sfixed(0.75, 1, -8), KI => to_sfixed(0.25, 1, -8), KD => to_sfixed(0.1, 1, -8), LIMIT => 3.0)
    port map (clk => clk, rst => rst, setpoint => sp, meas => y, u => u);

  -- first-order plant: y += 0.2 (u - y)
  plant : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        y <= (others => '0');
      else
        y <= resize(y + to_sfixed(0.2, 0, -8) * (u - y), y);
      end if;
    end if;
  end process;

  stim : process
    variable settled_at : integer := -1;
  begin
    wait for 20 ns;
    rst <= '0';
    sp <= to_sfixed(1.5, sp);
    for n in 1 to 120 loop
      wait until rising_edge(clk);
      if n mod 15 = 0 then
        report "n=" & integer'image(n) & " u=" & real'image(to_real(u)) & " y=" & to_string(y);
      end if;
      if settled_at < 0 and abs(to_real(y) - 1.5) < 0.02 then
        settled_at := n;
      end if;
      if n = 60 then
        sp <= to_sfixed(-2.0, sp);
        settled_at := -1;
      end if;
    end loop;
    report "settled at " & integer'image(settled_at);
    assert settled_at > 0 report "did not settle" severity warning;
    assert abs(to_real(y) + 2.0) < 0.05 report "final value wrong: " & to_string(y) severity failure;
    fin <= true;
    wait;
  end process;
end architecture;
