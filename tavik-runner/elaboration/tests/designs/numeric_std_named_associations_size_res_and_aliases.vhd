library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.math_real.all;
entity tb is end;
architecture sim of tb is
  alias sl is shift_left [unsigned, natural return unsigned];
  alias rz is resize [signed, natural return signed];
  signal clk : std_logic := '0';
begin
  clk <= '1' after 1 ns, '0' after 2 ns;
  process (clk)
  begin
    report "edge " & boolean'image(rising_edge(s => clk)) & boolean'image(falling_edge(s => clk));
  end process;
  process
    variable u : unsigned(5 downto 0) := "100111";
    variable s : signed(3 downto 0) := "1010";
    variable t : unsigned(9 downto 2);
    variable w : signed(11 downto 0);
  begin
    report "named " & to_string(shift_left(arg => u, count => 2)) & " " & to_string(resize(arg => s, new_size => 7))
      & " " & to_string(to_unsigned(arg => 5, size => 4)) & " " & to_string(to_signed(size => 5, arg => -3))
      & " " & integer'image(to_integer(arg => s)) & " " & to_string(rotate_right(count => 1, arg => u));
    report "sizeres " & to_string(to_unsigned(9, t)) & " " & to_string(to_signed(-9, w)) & " " & to_string(resize(u, t))
      & " " & to_string(resize(s, w)) & " " & to_string(to_unsigned(3, size_res => t));
    report "alias " & to_string(sl(u, 3)) & " " & to_string(rz(s, 6));
    report "x01 " & to_string(to_x01(s => std_logic_vector'("HLZ"))) & " " & to_string(to_01(s => u, xmap => '1'));
    report "math " & real'image(round(x => 2.5)) & " " & real'image(log(x => 100.0, base => 10.0)) & " " & real'image(arctan(y => 1.0, x => 1.0));
    report "std_match " & boolean'image(std_match(l => u, r => "1--111")) & " " & boolean'image(std_match(std_logic'('H'), '1'));
    report "bits " & to_string(to_bitvector(s => std_logic_vector(u), xmap => '1')) & " " & bit'image(to_bit(s => 'X', xmap => '1'));
    wait;
  end process;
end;
