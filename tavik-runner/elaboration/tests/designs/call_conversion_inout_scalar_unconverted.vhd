-- A scalar inout formal converted back into a composite actual takes its first value from that actual,
-- which is not converted to the formal's type: a located error.
entity tb is
end entity tb;

architecture sim of tb is
  subtype nibble is bit_vector(3 downto 0);
  function to_vector(n : integer) return nibble is
  begin
    return (others => '1');
  end function;
  procedure twice(variable n : inout integer) is
  begin
    n := n * 2;
  end procedure;
begin
  process
    variable w : nibble := "0011";
  begin
    twice(to_vector(n) => w);
    report to_string(w);
    wait;
  end process;
end architecture sim;
