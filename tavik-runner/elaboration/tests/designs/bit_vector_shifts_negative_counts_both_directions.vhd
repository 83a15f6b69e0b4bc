entity tb is end;
architecture a of tb is
begin
  process
    variable a : bit_vector(7 downto 0) := "10010110";
    variable b : bit_vector(0 to 7) := "10010110";
  begin
    report "sll-2 " & to_string(a sll -2) & " srl-2 " & to_string(a srl -2);
    report "sla-3 " & to_string(a sla -3) & " sra-3 " & to_string(a sra -3);
    report "rol-3 " & to_string(a rol -3) & " ror-3 " & to_string(a ror -3);
    report "sla3 " & to_string(a sla 3) & " sra3 " & to_string(a sra 3);
    report "b sll 2 " & to_string(b sll 2) & " b sra 2 " & to_string(b sra 2) & " b rol 10 " & to_string(b rol 10);
    report "ror 0 " & to_string(a ror 0) & " sll 9 " & to_string(a sll 9);
    wait;
  end process;
end;
