-- Conversions between integer and real arrays on the formal and actual sides of out and inout parameters,
-- and of a null array.
entity tb is
end entity tb;

architecture sim of tb is
  type ints_t is array (natural range <>) of integer;
  type reals_t is array (natural range <>) of real;
  subtype ints3_t is ints_t(0 to 2);
  subtype reals3_t is reals_t(0 to 2);
  procedure fill (x : out ints3_t) is
  begin
    for i in x'range loop
      x(i) := i * 10 - 5;
    end loop;
  end procedure;
  procedure twice (x : inout ints3_t) is
  begin
    for i in x'range loop
      x(i) := x(i) * 2;
    end loop;
  end procedure;
  signal empty : ints_t(1 to 0);
begin
  process
    variable r : reals3_t := (0.4, 1.6, 2.5);
    variable z : reals_t(1 to 0);
  begin
    z := reals_t(empty);
    report "null " & integer'image(z'length);
    fill(reals3_t(x) => r);
    report "r " & real'image(r(0)) & " " & real'image(r(1)) & " " & real'image(r(2));
    r := (0.4, 1.6, 2.5);
    twice(reals3_t(x) => ints3_t(r));
    report "r " & real'image(r(0)) & " " & real'image(r(1)) & " " & real'image(r(2));
    wait;
  end process;
end architecture sim;
