entity tb is
end entity tb;

architecture sim of tb is
  type words is array (natural range <>) of bit_vector;
  subtype bytes4 is words(0 to 3)(7 downto 0);
  function ones (w : words) return natural is
    variable n : natural := 0;
  begin
    for i in w'range loop
      for j in w(i)'range loop
        if w(i)(j) = '1' then
          n := n + 1;
        end if;
      end loop;
    end loop;
    return n;
  end function;
  signal regs : words(1 to 2)(3 downto 0) := (x"1", x"F");
begin
  process
    variable m : bytes4 := (x"01", x"03", x"07", x"0F");
    variable e : m'element;
    variable c : m'subtype;
  begin
    assert m'length = 4 and m'element'length = 8 and m(2)'left = 7;
    assert ones(m) = 10 and ones(regs) = 5;
    e := m(3);
    assert e = x"0F" and e'left = 7;
    c := m;
    c(0 to 1) := (x"FF", x"00");
    assert c(0) = x"FF" and c(2) = x"07";
    regs(2)(1 downto 0) <= "00";
    wait for 0 ns;
    assert regs(2) = x"C";
    report "elements " & integer'image(ones(m)) & " " & integer'image(ones(c)) & " " & to_string(regs(2))
      & " " & integer'image(regs'element'length);
    wait;
  end process;
end architecture sim;
