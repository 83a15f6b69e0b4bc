entity tb is
end entity tb;

architecture sim of tb is
  procedure check_parity(signal word : in bit_vector; constant expected : in bit) is
    variable p : bit := '0';
  begin
    for i in word'range loop
      p := p xor word(i);
    end loop;
    assert p = expected report "parity of " & to_string(word) & " is wrong" severity error;
  end procedure check_parity;
  signal word : bit_vector(7 downto 0) := x"03";
begin
  check_parity(word, '0');

  process
  begin
    wait for 5 ns;
    word <= x"07";
    wait for 5 ns;
    word <= x"0F";
    wait;
  end process;
end architecture sim;
