-- A matrix aggregate whose rows are shorter than the matrix sized by a parameter fails at run time.
entity tb is
end entity tb;

architecture sim of tb is
  type int_matrix is array (natural range <>, natural range <>) of integer;

  function fill(n : natural) return int_matrix is
    variable r : int_matrix(0 to n - 1, 0 to n - 1);
  begin
    r := ((1, 2), (3, 4));
    return r;
  end function;
begin
  process
    variable m : int_matrix(0 to 1, 0 to 1);
    variable big : int_matrix(0 to 2, 0 to 2);
  begin
    m := fill(2);
    report "two " & integer'image(m(1, 0));
    big := fill(3);
    report "not reached";
    wait;
  end process;
end architecture sim;
