library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  function calc(n : integer) return integer is
    variable acc : integer := 0;
  begin
    for i in -n to n loop
      acc := acc + (i mod 7) * 3 - (i rem 5) + (i / 3) + (abs i) ** 2 / (abs i + 1);
    end loop;
    return acc;
  end function;
begin
  process
    variable u : unsigned(63 downto 0) := (others => '1');
    variable s : signed(31 downto 0) := to_signed(-123456789, 32);
    variable r : real := 0.0;
    variable t : time := 1 ns;
    variable bv : bit_vector(70 downto 0) := (0 => '1', others => '0');
  begin
    for k in 1 to 3 loop
      report "calc " & integer'image(calc(k * 50)) & " " & integer'image((-17) mod 5) & integer'image((-17) rem 5) & integer'image(17 mod (-5))
        & " " & integer'image(2 ** 30) severity note;
    end loop;
    report "u " & to_hstring(u + 1) & " " & to_hstring(u srl 63) & " " & to_hstring(shift_left(u, 64)) & " " & to_hstring(u rol 65)
      & " s " & to_hstring(s * 3) & " " & to_string(to_integer(s / 1000)) & " " & to_string(to_integer(s mod 1000)) & " " & to_string(to_integer(s rem 1000));
    for i in 1 to 20 loop r := r + sin(real(i)) * 0.5 + sqrt(real(i)); end loop;
    report "r " & real'image(r) & " " & real'image(2.0 ** (-3)) & " " & real'image(real(integer'high) + 1.0) & " " & integer'image(integer(2.5)) & integer'image(integer(-2.5)) & integer'image(integer(3.5));
    report "t " & time'image(t * 1000) & " " & time'image(t / 3) & " " & integer'image(1 us / t) & " " & time'image(-t);
    report "bv " & to_string(bv sll 70) & " " & to_string(bv rol 71) & " " & to_string(bv sra -3);
    wait;
  end process;
end architecture;
