-- An actual whose length differs from a constrained formal's is an error of the call, located at the
-- actual; the same subprogram called with a fitting actual runs.
entity tb is
end entity;

architecture sim of tb is
  subtype byte is bit_vector(7 downto 0);

  function count_ones(v : byte) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
begin
  process
    variable full : byte := x"A7";
    variable nibble : bit_vector(3 downto 0) := "1010";
  begin
    report "ones " & integer'image(count_ones(full));
    report "ones " & integer'image(count_ones(nibble));
    report "not reached";
    wait;
  end process;
end architecture;
