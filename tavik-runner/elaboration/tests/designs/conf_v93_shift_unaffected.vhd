entity tb is
end entity tb;

architecture sim of tb is
  signal sel : natural := 0;
  signal y, z : bit_vector(3 downto 0) := "0000";
  function str (v : bit_vector) return string is
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      s(k) := bit'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end function str;
begin
  y <= "0001" when sel = 1 else "0010" when sel = 2 else unaffected;
  with sel select z <= "1111" when 1, unaffected when 2, "0000" when others;
  process
    constant v : bit_vector(7 downto 0) := "10010110";
    variable u : bit_vector(0 to 3) := "1100";
  begin
    report "sll " & str(v sll 2) & " srl " & str(v srl 3) & " sla " & str(v sla 1) & " sra " & str(v sra 2)
      & " rol " & str(v rol 3) & " ror " & str(v ror 1) & " neg " & str(v sll -1);
    report "asc sll " & str(u sll 1) & " sra " & str(u sra 1) & " xnor " & str(u xnor "1010") & " nand "
      & bit'image('1' nand '1') & " bits " & str(B"1010_0101") & " " & str(X"A5") & " " & str(O"17");
    sel <= 1;
    wait for 1 ns;
    report "sel 1: y " & str(y) & " z " & str(z);
    sel <= 2;
    wait for 1 ns;
    report "sel 2: y " & str(y) & " z " & str(z);
    sel <= 3;
    wait for 1 ns;
    report "sel 3: y " & str(y) & " z " & str(z) & " y last_event " & time'image(y'last_event);
    wait;
  end process;
end architecture sim;
