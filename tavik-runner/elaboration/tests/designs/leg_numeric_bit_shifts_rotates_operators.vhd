library ieee;
use ieee.numeric_bit.all;

entity tb is
end entity;

architecture sim of tb is
  function img(v : bit_vector) return string is
    variable r : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      if v(i) = '1' then
        r(k) := '1';
      else
        r(k) := '0';
      end if;
      k := k + 1;
    end loop;
    return r;
  end function;
begin
  process
    variable u : unsigned(7 downto 0) := "10110001";
    variable s : signed(7 downto 0) := "10110001";
  begin
    report "shift_left u 3 " & img(bit_vector(shift_left(u, 3)));
    report "shift_right u 3 " & img(bit_vector(shift_right(u, 3)));
    report "shift_right s 3 " & img(bit_vector(shift_right(s, 3)));
    report "rotate_left u 2 " & img(bit_vector(rotate_left(u, 2)));
    report "rotate_right s 2 " & img(bit_vector(rotate_right(s, 2)));
    report "u sll 1 " & img(bit_vector(u sll 1)) & " u srl 9 " & img(bit_vector(u srl 9));
    report "s sra 2 " & img(bit_vector(s sra 2)) & " u ror 1 " & img(bit_vector(u ror 1));
    report "resize s 4 " & img(bit_vector(resize(s, 4))) & " resize s 12 " & img(bit_vector(resize(s, 12)));
    report "to_integer s " & integer'image(to_integer(s)) & " u/7 " & integer'image(to_integer(u / 7))
      & " u rem 7 " & integer'image(to_integer(u rem 7)) & " s mod 5 " & integer'image(to_integer(s mod 5));
    report "to_unsigned 200 " & img(bit_vector(to_unsigned(200, 8))) & " to_signed -3 " & img(bit_vector(to_signed(-3, 5)));
    wait;
  end process;
end architecture;
