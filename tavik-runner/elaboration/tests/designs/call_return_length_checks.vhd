-- A return value is converted to the function's constrained result subtype at the return statement: a
-- mismatch is located there, in the function.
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
begin
  process
    variable b : byte;
  begin
    b := ones_byte(8);
    report "b " & to_string(b);
    b := ones(8);
    report "b " & to_string(b);
    b := ones_byte(3);
    report "not reached";
    wait;
  end process;
end architecture;
