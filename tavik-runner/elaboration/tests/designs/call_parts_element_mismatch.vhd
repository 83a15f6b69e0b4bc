-- The elements of an unconstrained array formal associated in parts share one subtype: a part whose
-- actual has another length than the first part's is an error.
entity tb is
end entity tb;

architecture sim of tb is
  type rows is array (natural range <>) of bit_vector;
  procedure show(m : rows) is
  begin
    report to_string(m(m'left)) & " " & to_string(m(m'right));
  end procedure;
begin
  process
    variable a : bit_vector(0 to 2) := "110";
    variable b : bit_vector(0 to 1) := "01";
  begin
    show(m(1) => a, m(2) => b);
    wait;
  end process;
end architecture sim;
