-- The parts of an unconstrained formal leave no element between them unassociated.
entity tb is
end entity tb;
architecture sim of tb is
  procedure p(v : bit_vector) is
  begin
    report integer'image(v'length);
  end procedure;
begin
  process
  begin
    p(v(0) => '1', v(1 to 2) => "01", v(4) => '0');
    wait;
  end process;
end architecture sim;
