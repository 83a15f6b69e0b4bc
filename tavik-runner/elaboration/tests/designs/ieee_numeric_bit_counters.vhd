-- numeric_bit and numeric_bit_unsigned: bit-vector counters and an accumulator clocked on bit edges,
-- rising_edge and falling_edge of a bit signal, arithmetic, relations, shifts, resize and conversions of
-- unsigned, signed and plain bit_vector.
library ieee;
use ieee.numeric_bit.all;
entity tb is
end entity;
architecture a of tb is
  signal clk : bit := '0';
  signal count : unsigned(3 downto 0) := "1100";
  signal acc : signed(7 downto 0) := (others => '0');
  signal rises, falls : natural := 0;
begin
  clk <= not clk after 5 ns when now < 60 ns;
  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
      acc <= resize(acc - signed(resize(count, 8)) * 3, 8);
      rises <= rises + 1;
    end if;
    if falling_edge(clk) then
      falls <= falls + 1;
    end if;
  end process;

  check : process
    variable u : unsigned(7 downto 0) := "10110001";
    variable s : signed(7 downto 0) := "10110001";
  begin
    wait for 100 ns;
    report "clk " & integer'image(rises) & " " & integer'image(falls) & " " & to_string(count) & " "
      & integer'image(to_integer(acc));
    report "u " & integer'image(to_integer(u)) & " " & to_string(u + 80) & " " & to_string(u - "11")
      & " " & to_string(u * u) & " " & to_string(u / 10) & " " & to_string(u rem 10) & " "
      & to_string(u mod "1010");
    report "s " & integer'image(to_integer(s)) & " " & to_string(s + 80) & " " & to_string(-s) & " "
      & to_string(abs s) & " " & to_string(s / (-10)) & " " & to_string(s rem 10) & " "
      & to_string(s mod (-10));
    report "rel " & boolean'image(u > 176) & boolean'image(s < -78) & boolean'image(u = "0010110001")
      & boolean'image(s >= "1011") & boolean'image(-79 = s) & to_string(u ?= 177) & to_string(s ?< 0);
    report "sh " & to_string(shift_left(u, 3)) & " " & to_string(shift_right(s, 3)) & " "
      & to_string(rotate_left(s, 2)) & " " & to_string(s sra 2) & " " & to_string(u srl 2) & " "
      & to_string(s sla 1) & " " & to_string(u ror 3);
    report "rs " & to_string(resize(s, 4)) & " " & to_string(resize(s, 10)) & " " & to_string(resize(u, 10))
      & " " & to_string(to_unsigned(200, 8)) & " " & to_string(to_signed(-56, 8)) & " "
      & to_string(maximum(s, "0")) & " " & to_string(minimum(u, "111"));
    report "red " & to_string(and u) & to_string(or s) & to_string(xor u) & to_string(nand s)
      & " " & integer'image(find_leftmost(u, '0')) & integer'image(find_rightmost(s, '0'));
    wait;
  end process;

  plain : process
    use ieee.numeric_bit_unsigned.all;
    variable v : bit_vector(7 downto 0) := x"F0";
  begin
    wait for 101 ns;
    report "bv " & integer'image(to_integer(v)) & " " & to_string(v + 17) & " " & to_string(v - x"F1")
      & " " & to_string(v * "10") & " " & to_string(v / 3) & " " & to_string(to_bitvector(300, 10))
      & " " & to_string(v mod 7) & " " & boolean'image(v > 239) & boolean'image(v < x"0F1")
      & " " & to_string(v ?>= x"F0") & " " & to_string(shift_right(v, 4)) & " "
      & to_string(resize(v, 4)) & " " & to_string(to_bv(5, 4));
    wait;
  end process;
end architecture;
