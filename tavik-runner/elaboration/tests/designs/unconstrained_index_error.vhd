library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type int_array is array (integer range <>) of integer;

  function element(v : std_logic_vector; i : integer) return std_logic is
  begin
    return v(i);
  end function;

  function at(a : int_array; i : integer) return integer is
  begin
    return a(i);
  end function;
begin
  process
    variable down : std_logic_vector(9 downto 2) := "10110111";
    variable ints : int_array(-2 to 2) := (5, 7, 11, 13, 17);
    variable total : integer := 0;
  begin
    for i in ints'range loop
      total := total + at(ints, i);
    end loop;
    report "total " & integer'image(total) & " " & integer'image(at(ints(0 to 1), 1));
    for i in 2 to 9 loop
      report "bit " & integer'image(i) & " " & std_logic'image(element(down, i));
    end loop;
    report "below " & std_logic'image(element(down, 1));
    wait;
  end process;
end architecture;
