-- Integer, real and time arithmetic a bench uses for clock periods and counters: division, mod and rem
-- with negative operands, exponentiation, conversions between real, integer and time, and time ratios.
entity tb is
end entity tb;

architecture sim of tb is
  constant CLK_FREQ_HZ : real := 125.0e6;
  constant PERIOD : time := 1 sec / CLK_FREQ_HZ;
  constant BAUD : natural := 115_200;
  constant DIVISOR : natural := integer(CLK_FREQ_HZ / real(BAUD));
begin
  process
    type int_array is array (natural range <>) of integer;
    constant lhs : int_array := (17, -17, 17, -17, 7, -1);
    constant rhs : int_array := (5, 5, -5, -5, 7, 3);
    variable t : time;
  begin
    for i in lhs'range loop
      report integer'image(lhs(i)) & " / " & integer'image(rhs(i)) & " = " & integer'image(lhs(i) / rhs(i))
        & ", mod = " & integer'image(lhs(i) mod rhs(i)) & ", rem = " & integer'image(lhs(i) rem rhs(i));
    end loop;
    report "2 ** 10 = " & integer'image(2 ** 10) & ", (-3) ** 3 = " & integer'image((-3) ** 3)
      & ", 5 ** 0 = " & integer'image(5 ** 0) & ", abs -9 = " & integer'image(abs (-9));
    report "PERIOD = " & time'image(PERIOD) & ", DIVISOR = " & integer'image(DIVISOR);
    report "half period = " & time'image(PERIOD / 2) & ", 3 periods = " & time'image(3 * PERIOD);
    report "1 us / PERIOD = " & integer'image(1 us / PERIOD) & ", PERIOD * 2.5 = " & time'image(PERIOD * 2.5);
    report "ns per period = " & real'image(real(PERIOD / 1 ps) / 1000.0);
    t := 1 ms;
    report "1 ms in ns: " & integer'image(t / 1 ns) & ", time'pos(1 ns) = " & integer'image(time'pos(1 ns));
    report "integer(7.5) = " & integer'image(integer(7.5)) & ", integer(-0.5) = " & integer'image(integer(-0.5))
      & ", integer(0.4999) = " & integer'image(integer(0.4999));
    report "real(7) / 2.0 = " & real'image(real(7) / 2.0) & ", 7 / 2 = " & integer'image(7 / 2);
    report "1.0e-3 * 1000.0 = " & real'image(1.0e-3 * 1000.0) & ", 2.0 ** (-2) = " & real'image(2.0 ** (-2));
    report "natural'high = " & integer'image(natural'high) & ", positive'low = " & integer'image(positive'low);
    report "min max: " & integer'image(minimum(3, -4)) & " " & integer'image(maximum(3, -4)) & " "
      & time'image(maximum(2 ns, 1500 ps));
    wait for PERIOD * 4;
    report "after four periods: " & time'image(now);
    wait;
  end process;
end architecture sim;
