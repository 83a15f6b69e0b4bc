-- Matching relational operators and `??` on std_ulogic values with metavalues, and the hexadecimal and
-- octal images of vectors whose width is no multiple of the digit: a truth table printed line by line.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type sl_array is array (natural range <>) of std_ulogic;
  constant values : sl_array := ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');
  function row(a : std_ulogic) return string is
    variable s : string(1 to values'length);
  begin
    for i in values'range loop
      s(i + 1) := std_ulogic'image(a ?= values(i))(2);
    end loop;
    return s;
  end function;
begin
  process
    variable u : unsigned(6 downto 0);
    variable s : signed(4 downto 0);
    variable v : std_logic_vector(10 downto 0);
    variable hits : natural := 0;
  begin
    for i in values'range loop
      report "?= " & std_ulogic'image(values(i)) & " " & row(values(i));
    end loop;
    v := "1-0X10ZHL01";
    report "to_string " & to_string(v) & " hex " & to_hstring(v) & " oct " & to_ostring(v);
    u := "1011011";
    s := "10110";
    report "unsigned hex " & to_hstring(u) & " oct " & to_ostring(u) & " signed hex " & to_hstring(s) &
      " oct " & to_ostring(s);
    report "vector ?= " & std_ulogic'image(std_logic_vector'("1-0") ?= "110") & " ?/= " &
      std_ulogic'image(std_logic_vector'("1H0") ?/= "110") & " with X " &
      std_ulogic'image(std_logic_vector'("1X0") ?= "110");
    report "unsigned ?< " & std_ulogic'image(unsigned'("0101") ?< unsigned'("0110")) & " ?>= " &
      std_ulogic'image(unsigned'("0101") ?>= unsigned'("0110")) & " signed ?> " &
      std_ulogic'image(signed'("1000") ?> signed'("0111")) & " ?<= " &
      std_ulogic'image(signed'("1000") ?<= signed'("0111"));
    for i in values'range loop
      if ?? values(i) then
        hits := hits + 1;
      end if;
    end loop;
    report "?? true for " & integer'image(hits) & " of " & integer'image(values'length);
    if ?? (std_ulogic'('H') and '1') then
      report "H and 1 is true";
    end if;
    -- A '-' matches any value.
    assert (std_logic_vector'("1-") ?= "11") = '1' report "don't care matches" severity error;
    report "matching ordering with X " & std_ulogic'image(unsigned'("01X1") ?< unsigned'("0110"));
    wait;
  end process;
end architecture;
