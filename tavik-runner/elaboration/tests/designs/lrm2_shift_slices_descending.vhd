entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : bit_vector(15 downto 0) := x"8421";
    variable w : bit_vector(0 to 7);
  begin
    v(7 downto 0) := v(7 downto 0) rol 4;
    assert v = x"8412" report to_string(v);
    w := v(15 downto 8) sra 2;
    assert w = "11100001" report to_string(w);
    v(15 downto 12) := v(11 downto 8) sll 1;
    assert v = x"8412" report to_string(v);
    v := v srl 16;
    assert v = x"0000";
    w := w ror 9;
    assert w = "11110000" report to_string(w);
    report "slices " & to_string(w) & " " & to_string(w(2 to 5) rol -1) & " " & to_string(bit_vector'("") sll 3);
    wait;
  end process;
end architecture sim;
