-- A resolved signal whose integer subtype takes its range from a generic: the resolved value of two drivers
-- leaves the range, which the check of the resolution function's result reports.
entity tb is
  generic (limit : natural := 10);
end entity;

architecture a of tb is
  type integers is array (natural range <>) of integer;
  function sum(v : integers) return integer is
    variable total : integer := 0;
  begin
    for i in v'range loop
      total := total + v(i);
    end loop;
    return total;
  end function;
  subtype bounded is sum integer range 0 to limit;
  signal s : bounded := 0;
begin
  s <= 4, 6 after 2 ns;
  s <= 5;
  process
  begin
    wait for 1 ns;
    report "s = " & integer'image(s);
    wait;
  end process;
end architecture;
