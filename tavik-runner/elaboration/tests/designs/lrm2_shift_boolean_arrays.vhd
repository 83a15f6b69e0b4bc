entity tb is
end entity tb;

architecture sim of tb is
  type flags is array (1 to 4) of boolean;
begin
  process
    variable b : boolean_vector(3 downto 0) := (true, false, false, true);
    variable f : flags := (true, true, false, false);
  begin
    assert (b sll 1) = (false, false, true, false) and (b srl 1) = (false, true, false, false);
    assert (b sla 1) = (false, false, true, true) and (b sra 1) = (true, true, false, false);
    assert (b rol 1) = (false, false, true, true) and (b ror 1) = (true, true, false, false);
    assert (f sll 1) = (true, false, false, false) and (f srl 1) = (false, true, true, false);
    assert (f rol -1) = (false, true, true, false) and (f sra 3) = (true, true, true, true);
    assert (not b) = (false, true, true, false) and (f and (f rol 1)) = (true, false, false, false) and (b xor b) = (false, false, false, false);
    f := f sla 2;
    b := b ror 2;
    report "bools " & boolean'image(b(3)) & " " & boolean'image(f(4)) & " " & boolean'image(and (f sra -5));
    wait;
  end process;
end architecture sim;
