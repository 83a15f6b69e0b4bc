library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type mem_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => x"00");
  alias row2 is mem(2);
  alias row2_hi : std_logic_vector(3 downto 0) is mem(2)(7 downto 4);
  alias cell is row2(1);
  type entry_t is record
    valid : boolean;
    data : std_logic_vector(3 downto 0);
  end record;
  type table_t is array (0 to 1) of entry_t;
begin
  process
    variable table : table_t := (others => (false, "0000"));
    alias first is table(0);
    alias first_data is table(0).data;
    alias second_valid is table(1).valid;
  begin
    row2 <= x"A5";
    wait for 1 ns;
    report "row2=" & to_hstring(row2) & " row2_hi=" & to_hstring(row2_hi) & " cell=" & std_logic'image(cell);
    row2_hi <= "0001";
    cell <= '1';
    wait for 1 ns;
    report "mem(2)=" & to_hstring(mem(2));
    first.valid := true;
    first_data := "1010";
    second_valid := first.valid;
    report "table(0)=" & boolean'image(table(0).valid) & " " & to_string(table(0).data) & " table(1).valid=" &
      boolean'image(table(1).valid);
    wait;
  end process;
end architecture;
