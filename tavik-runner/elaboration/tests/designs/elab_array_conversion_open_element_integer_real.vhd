-- A conversion into an array whose elements leave their index ranges open, from integer rows to real
-- rows: the rows keep their ranges and each element becomes a REAL.
entity tb is
end entity tb;

architecture sim of tb is
  type ints_t is array (natural range <>) of integer;
  type reals_t is array (natural range <>) of real;
  type int_rows_t is array (natural range <>) of ints_t(0 to 1);
  type real_rows_t is array (natural range <>) of reals_t;
begin
  process
    variable rows : real_rows_t(0 to 1)(0 to 1);
  begin
    rows := real_rows_t(int_rows_t'((1, 2), (-3, 4)));
    report "rows " & real'image(rows(0)(1)) & " " & real'image(rows(1)(0));
    wait;
  end process;
end architecture sim;
