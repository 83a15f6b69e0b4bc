-- A real power folded from literals equals the same power computed from variables: both square and
-- multiply, and a negative exponent takes the reciprocal of the positive power.
entity tb is
end entity;

architecture test of tb is
  constant tiny : real := 2.0 ** (-1074);
begin
  process
    variable base : real := 2.0;
    variable e : integer := -1074;
    variable b11 : real := 1.1;
    variable b3 : real := 0.3;
  begin
    report "2**-1074 " & real'image(tiny) & " " & real'image(base ** e) & " " & boolean'image(tiny = base ** e);
    report "0.5**1074 " & real'image(0.5 ** 1074) & " " & real'image((base / 4.0) ** (-e));
    report "1.1**7 " & boolean'image(1.1 ** 7 = b11 ** 7) & " " & real'image(b11 ** 7);
    report "0.3**-9 " & boolean'image(0.3 ** (-9) = b3 ** (-9)) & " " & real'image(0.3 ** (-9));
    report "2**-1022 " & real'image(2.0 ** (-1022)) & " " & real'image(base ** (-1023));
    wait;
  end process;
end architecture;
