-- Qualified expressions whose type marks are 'SUBTYPE and 'ELEMENT of objects
entity tb is
end entity;

architecture a of tb is
  type mem_t is array (0 to 1) of bit_vector(3 downto 0);

begin
  process
    variable bv : bit_vector(7 downto 0) := x"0F";
    variable m : mem_t;
    variable n : integer range 0 to 7 := 3;
  begin
    n := n'subtype'(5);
    m(0) := m'element'(others => '1');
    m(1) := m'element'(3 => '1', others => '0');
    report integer'image(n) & " " & to_string(m(0)) & " " & to_string(m(1));
    report boolean'image(bv'subtype'(3 downto 0 => '1', others => '0') = bv);
    bv := bv'subtype'(7 => '1', others => '0') or bv;
    report to_string(bv);
    wait;
  end process;
end architecture;
