-- A construct not yet supported is a located error with exit status 1: an unconstrained formal
-- associated in parts.
entity tb is
end entity tb;

architecture sim of tb is
  procedure fill(v : out bit_vector) is
  begin
    v := (v'range => '1');
  end procedure fill;
begin
  process
    variable a, b : bit;
  begin
    fill(v(0) => a, v(1) => b);
    wait;
  end process;
end architecture sim;
