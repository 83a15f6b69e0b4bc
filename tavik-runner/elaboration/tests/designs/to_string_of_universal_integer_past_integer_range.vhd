-- TO_STRING of a universal integer converts it to INTEGER: literals and values inside INTEGER print, the
-- count of femtoseconds past INTEGER'HIGH fails the conversion.
entity tb is
end entity;
architecture a of tb is
begin
  process
  begin
    wait for 3 us;
    report to_string(now / 1 ps) & " " & to_string(2 - now / 1 ns) & " " & to_string(17) & " " &
           to_string(integer'(now / 1 ps));
    report to_string(now / 1 fs);
    report "not reached";
    wait;
  end process;
end architecture;
