-- The elements of an unconstrained signal formal associated in parts take the bounds of the first part's
-- actual, known here only at run time: an element whose actual has another length is an error.
entity tb is
end entity tb;

architecture sim of tb is
  type rows is array (natural range <>) of bit_vector;
  signal sv : bit_vector(0 to 7) := "01101001";
  procedure show_rows(signal m : in rows) is
  begin
    report to_string(m(m'left)) & " " & to_string(m(m'right));
  end procedure;
  procedure relay(signal v : in bit_vector; signal w : in bit_vector) is
  begin
    show_rows(m(0) => v, m(1) => w);
  end procedure;
begin
  process
  begin
    relay(sv(0 to 3), sv(4 to 7));
    relay(sv(0 to 3), sv(4 to 6));
    wait;
  end process;
end architecture sim;
