library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function len(v : unsigned) return natural is
  begin
    return v'length;
  end function;

  function len(v : signed) return natural is
  begin
    return v'length;
  end function;

  procedure fold(h : inout natural; v : std_ulogic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 31 + std_ulogic'pos(v(i)) + 1) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; i : integer) is
  begin
    h := (h * 131 + (i mod 100003) + 7) mod 1000003;
  end procedure;
begin
  process
    variable nu : unsigned(0 downto 1);
    variable ns : signed(1 to 0);
    variable u4 : unsigned(3 downto 0) := "1011";
    variable s4 : signed(3 downto 0) := "1011";
    variable h : natural := 0;
    variable w : std_ulogic_vector(3 downto 0);
  begin
    report "null length " & integer'image(nu'length) & " + " & integer'image(len(nu + u4))
      & " * " & integer'image(len(ns * s4));
    report "to_integer(null) " & integer'image(to_integer(nu));
    report "null = null " & boolean'image(nu = nu) & " null < u4 " & boolean'image(nu < u4);
    report "resize to 0 length " & integer'image(len(resize(u4, 0)));
    report "to_01 null length " & integer'image(len(to_01(ns)));
    report "shift null " & integer'image(len(shift_left(nu, 2)));
    w := "1HLZ";
    report "to_01 1HLZ " & to_string(to_01(unsigned(w))) & " xmap 1 " & to_string(to_01(unsigned(w), '1'));
    w := "10-1";
    report "to_01 10-1 " & to_string(to_01(signed(w), 'X'));
    for width in 1 to 12 loop
      for n in -70 to 70 loop
        if n >= -(2 ** (width - 1)) and n < 2 ** (width - 1) then
          fold(h, std_ulogic_vector(to_signed(n, width)));
        end if;
        if n >= 0 and n < 2 ** width then
          fold(h, std_ulogic_vector(to_unsigned(n, width)));
        end if;
      end loop;
      fold(h, to_integer(to_signed(-1, width)));
      fold(h, to_integer(to_unsigned(2 ** (width - 1), width)));
      fold(h, std_ulogic_vector(resize(s4, width)));
      fold(h, std_ulogic_vector(resize(u4, width)));
    end loop;
    report "conversion checksum " & integer'image(h);
    wait;
  end process;
end architecture;
