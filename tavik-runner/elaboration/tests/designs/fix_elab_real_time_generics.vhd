-- Generics of real and time types computed from each other at elaboration.
entity clockgen is
  generic (
    freq_mhz : real := 100.0;
    period : time := 1 us / freq_mhz;
    duty : real := 0.5;
    high_time : time := period * duty);
end;

architecture rtl of clockgen is
  constant low_time : time := period - high_time;
  constant cycles : natural := 1 us / period;
begin
  process begin
    report "freq " & real'image(freq_mhz) & " period " & time'image(period) & " high " & time'image(high_time) &
           " low " & time'image(low_time) & " cycles " & integer'image(cycles);
    wait;
  end process;
end;

entity tb is end;

architecture a of tb is
begin
  c0 : entity work.clockgen;
  c1 : entity work.clockgen generic map (freq_mhz => 250.0, duty => 0.25);
  c2 : entity work.clockgen generic map (freq_mhz => 4.0, duty => 0.3);
end;
