entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : bit_vector(7 downto 0) := "10010110";
    variable u : bit_vector(0 to 4) := "11001";
    variable n : integer := -2;
  begin
    assert (v sll 1) = "00101100" and (v srl 1) = "01001011";
    assert (v sla 2) = "01011000" and (v sra 2) = "11100101" and (v sra 1) = "11001011";
    assert (v rol 3) = "10110100" and (v ror 3) = "11010010";
    assert (v sll -1) = (v srl 1) and (v ror -3) = (v rol 3) and (v sra -2) = (v sla 2);
    assert (v sll 8) = x"00" and (v srl 20) = x"00" and (v rol 8) = v and (v ror 17) = (v ror 1);
    assert (v sll 0) = v and (v sra 9) = x"FF";
    assert (u sll 1) = "10010" and (u srl 2) = "00110" and (u sla 1) = "10011" and (u sra 1) = "11100";
    assert (u rol 1) = "10011" and (u ror 1) = "11100";
    assert (u sll n) = (u srl 2);
    report "shifts " & to_string(v sla 3) & " " & to_string(v sra 3) & " " & to_string(u rol n) & " "
      & to_string(u ror 7);
    wait;
  end process;
end architecture sim;
