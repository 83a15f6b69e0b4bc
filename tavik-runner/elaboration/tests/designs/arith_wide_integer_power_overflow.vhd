-- 2**62 fits a 64-bit integer type, 2**63 does not: the power overflows.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
begin
  process
    variable base : wide := 2;
    variable e : integer := 62;
  begin
    report "2**62 = " & wide'image(base ** e);
    e := e + 1;
    report "not reached: " & wide'image(base ** e);
    wait;
  end process;
end;
