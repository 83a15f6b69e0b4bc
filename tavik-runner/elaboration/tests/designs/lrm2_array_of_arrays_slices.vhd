entity tb is
end entity tb;

architecture sim of tb is
  subtype word is bit_vector(3 downto 0);
  type word_array is array (natural range <>) of word;
  type table is array (positive range <>) of string(1 to 3);
  signal mem : word_array(0 to 3) := (x"1", x"2", x"4", x"8");
begin
  process
    variable w : word_array(0 to 5) := (others => x"0");
    variable names : table(1 to 3) := ("abc", "def", "ghi");
    variable part : word_array(0 to 1);
    variable nib : bit_vector(1 downto 0);
  begin
    w(1 to 4) := mem;
    assert w(2) = x"2" and w(5) = x"0";
    part := w(3 to 4);
    assert part(0) = x"4" and part(1) = x"8";
    nib := w(4)(3 downto 2);
    assert nib = "10";
    w(0)(0) := '1';
    w(5)(2 downto 1) := "11";
    assert w(0) = "0001" and w(5) = "0110";
    assert names(2)(2) = 'e' and names(3)(2 to 3) = "hi";
    names(1 to 2) := names(2 to 3);
    assert names(1) = "def" and names(2) = "ghi" and names(3) = "ghi";
    assert mem(1 to 2) = (x"2", x"4");
    assert w(1 to 2) & w(3 to 3) = mem(0 to 2);
    report "words " & to_string(w(5)) & " " & names(1) & names(3)(1 to 1) & " " & to_string(mem(3)(3 downto 1));
    wait;
  end process;
end architecture sim;
