entity tb is
end entity tb;

architecture sim of tb is
  type freq is range 0 to integer'high
    units
      hz;
      khz = 1000 hz;
      mhz = 1000 khz;
    end units;
  function period (f : freq) return time is
  begin
    return 1 sec / (f / 1 hz);
  end function period;
begin
  process
    variable t : time := 2 hr + 30 min;
    variable f : freq := 25 mhz;
  begin
    report "pos " & integer'image(time'pos(1 us) / 1000) & " big " & time'image(time'val(time'pos(t) / 2))
      & " hours " & integer'image(t / 1 hr) & " mins " & integer'image(t / 1 min);
    report "freq " & freq'image(f) & " period " & time'image(period(f)) & " khz " & integer'image(f / 1 khz)
      & " " & freq'image(freq'val(freq'pos(f) / 1000)) & " " & time'image(period(3 khz));
    report "real " & real'image(real(f / 1 hz) * 1.0e-6) & " " & time'image(integer(2.6) * 1 ns) & " "
      & integer'image(integer(real(time'pos(1500 ps)) / 1000.0));
    wait;
  end process;
end architecture sim;
