entity tb is
end entity tb;

architecture sim of tb is
  subtype down is integer range 10 downto 3;
  type word is array (15 downto 8) of bit;
  type idx is (a, b, c, d);
  subtype back is idx range d downto b;
begin
  process
    variable w : word := x"A5";
    variable s : string(5 downto 2);
    variable n : natural := 0;
    variable text : string(1 to 8);
  begin
    assert down'left = 10 and down'right = 3 and down'high = 10 and down'low = 3 and not down'ascending;
    assert integer'ascending and down'base'ascending;
    assert w'left = 15 and w'right = 8 and w'high = 15 and w'low = 8 and not w'ascending and w'length = 8;
    assert back'left = d and back'low = b and back'high = d and not back'ascending;
    assert back'pos(back'low) = 1 and back'succ(b) = c and back'leftof(c) = d;
    assert s'left = 5 and s'low = 2;
    for i in w'reverse_range loop
      text(i - 7) := bit'image(w(i))(2);
    end loop;
    assert text = "10100101" report text;
    for i in back'low to back'high loop
      n := n * 10 + idx'pos(i);
    end loop;
    assert n = 123 report integer'image(n);
    n := 0;
    for i in s'reverse_range loop
      n := n + 1;
      exit when i = 5;
    end loop;
    assert n = 4;
    assert w(w'high downto w'high - 3) = x"A" and w(w'low + 3 downto w'low) = x"5";
    report "ranges " & integer'image(down'high) & " " & idx'image(back'right) & " " & text & " "
      & boolean'image(word'ascending) & " " & integer'image(word'low);
    wait;
  end process;
end architecture sim;
