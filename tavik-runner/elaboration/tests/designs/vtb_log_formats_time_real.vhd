-- A transaction logger as test benches write them: time stamps with to_string in chosen units, reals
-- with a digit count and a format, justified textio columns written to the output, and a latency
-- histogram of a request/acknowledge handshake.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal req, ack : std_logic := '0';
  type latency_hist is array (1 to 4) of natural;
begin
  responder : process
    variable delay : natural := 1;
  begin
    loop
      wait until req = '1';
      for k in 1 to delay loop
        wait for 10 ns;
      end loop;
      ack <= '1';
      wait until req = '0';
      ack <= '0';
      delay := delay mod 4 + 1;
    end loop;
  end process;

  requester : process
    variable l : line;
    variable t0, dt : time;
    variable total : time := 0 ns;
    variable hist : latency_hist := (others => 0);
  begin
    write(l, string'("  #"), right, 3);
    write(l, string'("start"), right, 12);
    write(l, string'("latency"), right, 10);
    write(l, string'(" ratio"), left, 8);
    writeline(output, l);
    for i in 1 to 6 loop
      t0 := now;
      req <= '1';
      wait until ack = '1';
      dt := now - t0;
      total := total + dt;
      hist(dt / 10 ns) := hist(dt / 10 ns) + 1;
      write(l, i, right, 3);
      write(l, t0, right, 12, ns);
      write(l, dt, right, 10, ns);
      write(l, string'(" "));
      write(l, real(dt / 1 ps) / 10000.0, left, 8, 3);
      writeline(output, l);
      req <= '0';
      wait until ack = '0';
      wait for 5 ns;
    end loop;
    report "mean latency " & to_string(total / 6, ns) & " = " & to_string(total / 6, ps) & " total " &
      to_string(total, us);
    report "reals " & to_string(real(total / 1 ns) / 7.0, 4) & " " & to_string(2.0 / 3.0, "%8.3f") & " " &
      to_string(1.0e-9, "%g") & " " & to_string(-12.5, 0);
    for k in hist'range loop
      report "latency " & integer'image(10 * k) & " ns: " & integer'image(hist(k));
    end loop;
    assert hist(4) = 2 report "expected two of the slowest responses, saw " & integer'image(hist(4))
      severity error;
    wait;
  end process;
end architecture;
