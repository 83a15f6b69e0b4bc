library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal addr : std_logic_vector(3 downto 0);
begin
  process
    variable u : unsigned(3 downto 0);
    variable s : signed(3 downto 0);
    variable q : unsigned(7 downto 0);
    variable i : integer;
  begin
    u := to_unsigned(20, 4);
    report "to_unsigned(20,4) = " & to_string(u);
    s := to_signed(-9, 4);
    report "to_signed(-9,4) = " & to_string(s);
    s := to_signed(7, 4);
    report "to_signed(7,4) = " & to_string(s);
    i := to_integer(unsigned(addr));
    report "to_integer of U = " & integer'image(i);
    report "U < 3 = " & boolean'image(unsigned(addr) < 3);
    report "U = 0 = " & boolean'image(unsigned(addr) = 0);
    q := x"64";
    report "100 / 7 = " & integer'image(to_integer(q / 7)) & " rem " & integer'image(to_integer(q rem 7));
    report "-7 / 2 = " & integer'image(to_integer(to_signed(-7, 6) / 2))
      & " mod 4 = " & integer'image(to_integer(to_signed(-7, 6) mod 4))
      & " rem 4 = " & integer'image(to_integer(to_signed(-7, 6) rem 4));
    report "resize signed -3 to 2 = " & to_string(resize(to_signed(-3, 6), 2))
      & " unsigned 13 to 2 = " & to_string(resize(to_unsigned(13, 6), 2));
    report "std_match 1-0 101 = " & boolean'image(std_match(unsigned'("1-0"), unsigned'("100")))
      & " std_match with X = " & boolean'image(std_match(std_logic_vector'("1X0"), "1-0"));
    report "unsigned 5 > signed... as integer compare 5 > -1 = " & boolean'image(to_unsigned(5, 4) > 3);
    addr <= "0101";
    wait for 1 ns;
    report "shift_right(signed 1000, 2) = " & to_string(shift_right(signed'("1000"), 2))
      & " sll 2 = " & to_string(unsigned(addr) sll 2) & " rol 1 = " & to_string(unsigned(addr) rol 1);
    q := q / 0;
    report "not reached";
    wait;
  end process;
end architecture;
