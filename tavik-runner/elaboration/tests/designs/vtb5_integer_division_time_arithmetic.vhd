-- A timing calculator's arithmetic: integer /, mod and rem with every sign combination, ** with
-- integer and real bases, abs, time * real rounding, time / time, time mod time, time / integer, the
-- time'image of large and small values, and an integer overflow that stops the run.
entity tb is
end entity;

architecture bench of tb is
begin
  process
    type pair_list is array (natural range <>) of integer_vector(0 to 1);
    constant pairs : pair_list := ((7, 2), (-7, 2), (7, -2), (-7, -2), (6, 3), (-1, 5));
    variable big : integer := 2 ** 30;
  begin
    for i in pairs'range loop
      report integer'image(pairs(i)(0)) & " / " & integer'image(pairs(i)(1)) & " = " &
        integer'image(pairs(i)(0) / pairs(i)(1)) & " mod " & integer'image(pairs(i)(0) mod pairs(i)(1)) & " rem " &
        integer'image(pairs(i)(0) rem pairs(i)(1));
    end loop;
    report "powers " & integer'image(3 ** 4) & " " & integer'image((-2) ** 3) & " " & real'image(2.0 ** (-2)) & " " &
      integer'image(abs (-17)) & " " & integer'image(2 ** 0);
    report "time*real " & time'image(10 ns * 0.333) & " " & time'image(1 ns * 1.0e-6) & " " &
      time'image(3.5 * 1 ps) & " " & time'image(1 ns * 0.0000015);
    report "time/time " & integer'image(1 us / 3 ns) & " mod " & time'image(1 us mod 3 ns) & " rem " &
      time'image((-1 us) rem 3 ns) & " /int " & time'image(1 ns / 3) & " /real " & time'image(1 ns / 3.0);
    report "images " & time'image(1 hr) & " " & time'image(time'high) & " " & time'image(-1 fs) & " " &
      time'image(90 min);
    report "unit " & to_string(1500 ps, ns) & " " & to_string(2.5 ms, us) & " " & to_string(1 hr, sec);
    big := big + (big - 1);
    report "largest " & integer'image(big);
    big := big + 1;
    report "not reached " & integer'image(big);
    wait;
  end process;
end architecture;
