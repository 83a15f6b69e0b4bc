library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity pid is
  generic (KP, KI, KD : real);
  port (
    clk, rst, en : in std_logic;
    setpoint, measured : in sfixed(7 downto -8);
    control : out sfixed(7 downto -8)
  );
end entity;

architecture rtl of pid is
  constant C_KP : sfixed(3 downto -12) := to_sfixed(KP, 3, -12);
  constant C_KI : sfixed(3 downto -12) := to_sfixed(KI, 3, -12);
  constant C_KD : sfixed(3 downto -12) := to_sfixed(KD, 3, -12);
  signal integ : sfixed(11 downto -8) := (others => '0');
  signal prev_err : sfixed(8 downto -8) := (others => '0');
begin
  process (clk)
    variable err : sfixed(8 downto -8);
    variable deriv : sfixed(9 downto -8);
    variable i_next : sfixed(11 downto -8);
    variable u : sfixed(7 downto -8);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        integ <= (others => '0');
        prev_err <= (others => '0');
        control <= (others => '0');
      elsif en = '1' then
        err := setpoint - measured;
        i_next := resize(integ + err, i_next'high, i_next'low);
        deriv := err - prev_err;
        u := resize(C_KP * err + C_KI * i_next + C_KD * deriv, u'high, u'low,
                    fixed_saturate, fixed_round);
        integ <= i_next;
        prev_err <= err;
        control <= u;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal sp, meas, ctl : sfixed(7 downto -8) := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.pid generic map (KP => 0.6, KI => 0.05, KD => 0.1)
    port map (clk, rst, en, sp, meas, ctl);

  -- a first-order plant: y += (u - y) / 4
  plant : process (clk)
    variable y : real := 0.0;
  begin
    if falling_edge(clk) and en = '1' then
      y := y + (to_real(ctl) - y) / 4.0;
      meas <= to_sfixed(y, 7, -8);
    end if;
  end process;

  stim : process
    variable a, b : sfixed(3 downto -4);
    variable p : sfixed(7 downto -8);
    variable q : ufixed(4 downto -3);
  begin
    a := to_sfixed(2.75, 3, -4);
    b := to_sfixed(-1.5, 3, -4);
    report "a " & to_string(a) & " b " & to_string(b) & " a*b " & to_string(a * b)
      & " a+b " & real'image(to_real(a + b)) & " a/b " & real'image(to_real(resize(a / b, 3, -4)));
    q := to_ufixed(5.375, 4, -3);
    report "q " & to_string(q) & " hex " & to_hstring(q) & " int " & integer'image(to_integer(q))
      & " sat " & to_string(resize(to_sfixed(100.0, 8, -4), 3, -4));
    wait for 22 ns;
    rst <= '0';
    en <= '1';
    sp <= to_sfixed(10.0, 7, -8);
    for k in 1 to 40 loop
      wait until rising_edge(clk);
      if k mod 5 = 0 then
        report "k " & integer'image(k) & " u " & real'image(to_real(ctl)) & " y " & real'image(to_real(meas));
      end if;
    end loop;
    sp <= to_sfixed(-20.0, 7, -8);
    for k in 1 to 20 loop
      wait until rising_edge(clk);
    end loop;
    report "after step down u " & to_string(ctl) & " y " & real'image(to_real(meas));
    stop <= true;
    wait;
  end process;
end architecture;
