-- A fractional-accumulator baud generator (16x oversampling of 115200 baud from 50 MHz) measured over
-- 1 ms; the bench derives its bit time as 1 sec / BAUD, and TIME times REAL rounds half a femtosecond
-- away from zero.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity baud_gen is
  generic (CLK_HZ : positive := 50_000_000; BAUD : positive := 115_200; OVERSAMPLE : positive := 16);
  port (clk, rst : in std_logic; tick : out std_logic);
end entity;

architecture rtl of baud_gen is
  -- fractional accumulator: adds BAUD*OVERSAMPLE each clock, wraps at CLK_HZ
  constant INC : natural := BAUD * OVERSAMPLE;
  signal acc : natural range 0 to CLK_HZ + INC := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        acc <= 0;
      elsif acc + INC >= CLK_HZ then
        acc <= acc + INC - CLK_HZ;
        tick <= '1';
      else
        acc <= acc + INC;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity tb is end entity;

architecture sim of tb is
  constant CLK_HZ : positive := 50_000_000;
  constant BAUD : positive := 115_200;
  constant CLK_PERIOD : time := 1 sec / CLK_HZ;
  constant BIT_TIME : time := 1 sec / BAUD;
  constant BIT_TIME_R : time := integer(1.0e12 / real(BAUD)) * 1 ps;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tick : std_logic;
  signal ticks : natural := 0;
  signal rx_line : std_logic := '1';
  signal running : boolean := true;
begin
  clk <= not clk after CLK_PERIOD / 2 when running;
  dut : entity work.baud_gen generic map (CLK_HZ, BAUD, 16) port map (clk, rst, tick);

  count : process (clk)
  begin
    if rising_edge(clk) and tick = '1' then ticks <= ticks + 1; end if;
  end process;

  -- bench-side serial model: 8N1 at the nominal bit time
  tx_model : process
    procedure send_char(c : character) is
      variable v : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(character'pos(c), 8));
    begin
      rx_line <= '0'; wait for BIT_TIME;
      for i in 0 to 7 loop rx_line <= v(i); wait for BIT_TIME; end loop;
      rx_line <= '1'; wait for BIT_TIME;
    end procedure;
  begin
    wait for 1 us;
    for i in 1 to 10 loop send_char(character'val(47 + i)); end loop;
    wait;
  end process;

  main : process
    variable l : line;
    variable t0 : time;
    variable err_ppm : real;
  begin
    write(l, string'("clk period ") & time'image(CLK_PERIOD) & ", bit time " & time'image(BIT_TIME) & " / " & time'image(BIT_TIME_R));
    writeline(output, l);
    write(l, string'("bit time in us: ") & to_string(BIT_TIME, us) & " " & real'image(real(BIT_TIME / 1 ps) / 1.0e6));
    writeline(output, l);
    wait for 100 ns;
    rst <= '0';
    t0 := now;
    wait for 1 ms;
    err_ppm := (real(ticks) / (real((now - t0) / 1 ns) * 1.0e-9 * real(BAUD * 16)) - 1.0) * 1.0e6;
    write(l, string'("ticks in 1 ms: ") & integer'image(ticks) & ", error ");
    write(l, err_ppm, right, 0, 1);
    write(l, string'(" ppm"));
    writeline(output, l);
    write(l, string'("time arithmetic: ") & time'image(BIT_TIME * 10) & " " & time'image(BIT_TIME * 1.5) & " " & integer'image(BIT_TIME / CLK_PERIOD) & " " & time'image(BIT_TIME mod CLK_PERIOD));
    writeline(output, l);
    write(l, string'("line last event at ") & time'image(rx_line'last_event) & ", now " & to_string(now, ms));
    writeline(output, l);
    assert abs err_ppm < 2000.0 report "baud error too large" severity failure;
    running <= false;
    wait;
  end process;
end architecture;
