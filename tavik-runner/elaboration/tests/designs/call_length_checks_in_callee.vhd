-- A length mismatch that belongs to the subprogram is located there: an assignment to an unconstrained out
-- formal in its body.
entity tb is
end entity;

architecture sim of tb is
  subtype byte is bit_vector(7 downto 0);

  function ones(n : natural) return bit_vector is
    variable r : bit_vector(n - 1 downto 0) := (others => '1');
  begin
    return r;
  end function;

  function ones_byte(n : natural) return byte is
  begin
    return ones(n);
  end function;

  procedure fill(v : out bit_vector) is
    variable w : byte := x"A5";
  begin
    v := w;
  end procedure;
begin
  process
    variable b : byte;
    variable nibble : bit_vector(3 downto 0);
  begin
    b := ones_byte(8);
    report "b " & to_string(b);
    fill(b);
    report "b " & to_string(b);
    fill(nibble);
    report "not reached";
    wait;
  end process;

end architecture;
