-- 'IMAGE of a universal integer converts it to the prefix's type: a value inside INTEGER prints, the
-- count of femtoseconds past INTEGER'HIGH fails the conversion; NATURAL'IMAGE takes any INTEGER.
entity tb is
end entity;
architecture a of tb is
begin
  process
  begin
    wait for 3 sec;
    report integer'image(now / 1 ms) & " " & natural'image(2 - now / 1 sec);
    report integer'image(now / 1 fs);
    report "not reached";
    wait;
  end process;
end architecture;
