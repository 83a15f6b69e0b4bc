-- A conversion from reals into a constrained array of integers needs as many elements as the target has.
entity tb is
end entity tb;

architecture sim of tb is
  type pair_t is array (0 to 1) of integer;
  type reals_t is array (natural range <>) of real;
  signal r : reals_t(0 to 2) := (1.0, 2.0, 3.0);
begin
  process
    variable p : pair_t;
  begin
    p := pair_t(r(0 to 1));
    report "p " & integer'image(p(0)) & " " & integer'image(p(1));
    p := pair_t(r);
    report "not reached";
    wait;
  end process;
end architecture sim;
