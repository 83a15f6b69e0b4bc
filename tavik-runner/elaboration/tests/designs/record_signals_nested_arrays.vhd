-- Whole-record transactions on records whose array field holds arrays, after
-- another field: every element of the nested array is driven.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  type word_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type entry_t is record
    tag : std_logic_vector(3 downto 0);
    data : word_array(0 to 1);
  end record;
  signal one, two : entry_t;
  type table_t is array (0 to 1) of entry_t;
  signal table : table_t;
  signal arr : word_array(0 to 1);
begin
  process
    variable e : entry_t;
  begin
    e := (tag => x"1", data => (x"A0", x"B1"));
    report "var " & to_hstring(e.tag) & " " & to_hstring(e.data(0)) & " " & to_hstring(e.data(1));
    one <= e;
    arr <= (x"C2", x"D3");
    two.data <= (x"E4", x"F5");
    table <= (others => e);
    table(1) <= (tag => x"7", data => (x"17", x"27"));
    wait for 1 ns;
    report "one " & to_hstring(one.tag) & " " & to_hstring(one.data(0)) & " " & to_hstring(one.data(1));
    report "arr " & to_hstring(arr(0)) & " " & to_hstring(arr(1));
    report "two " & to_hstring(two.data(0)) & " " & to_hstring(two.data(1));
    for i in table'range loop
      report "table " & to_hstring(table(i).tag) & " " & to_hstring(table(i).data(0)) & " "
        & to_hstring(table(i).data(1));
    end loop;
    wait;
  end process;
end architecture;
