library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
library vlib;
use vlib.log_pkg.all;
library dsp;

entity tb_cordic is
end entity tb_cordic;

architecture sim of tb_cordic is
  package real_queue is new vlib.queue_pkg generic map (element_t => real, DEPTH => 8);
  use real_queue.all;
  shared variable expected_angles : queue_t;
  signal clk, start, done : std_ulogic := '0';
  signal angle : sfixed(2 downto -15);
  signal cos_o, sin_o : sfixed(1 downto -15);
begin
  clk <= not clk after 5 ns;

  dut : entity dsp.cordic port map (clk, start, angle, done, cos_o, sin_o);

  drive : process
    constant ANGLES : real_vector := (0.0, 0.5, -1.0, MATH_PI / 4.0, 1.5);
  begin
    for i in ANGLES'range loop
      wait until falling_edge(clk);
      angle <= to_sfixed(ANGLES(i), angle);
      expected_angles.push(ANGLES(i));
      start <= '1';
      wait until falling_edge(clk);
      start <= '0';
      wait until falling_edge(clk) and done = '1';
    end loop;
    wait;
  end process;

  check : process
    variable a, c, s : real;
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) and done = '1';
    wait until falling_edge(clk);
    a := expected_angles.pop;
    c := to_real(cos_o);
    s := to_real(sin_o);
    tb_log.check(abs (c - cos(a)) < 1.0e-3, "cos(" & real'image(a) & ") = " & real'image(c));
    tb_log.check(abs (s - sin(a)) < 1.0e-3, "sin(" & real'image(a) & ") = " & real'image(s));
    report "angle " & to_string(a, 4) & ": cos " & to_string(c, 3) & " sin " & to_string(s, 3) & " cos bits " &
           to_string(cos_o);
    n := n + 1;
    if n = 5 then
      tb_log.summary;
      report "queue " &
             integer'image(expected_angles.size);
      std.env.finish(tb_log.failures);
    end if;
  end process;
end architecture sim;
