-- Fields of the records of an array signal driven from generates: one process per field of each element,
-- a resolved field among them, and a whole record from a third generate.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  type cell is record
    valid : bit;
    data : integer range 0 to 255;
    bus_line : std_logic;
  end record;
  type cells is array (natural range <>) of cell;
  constant N : natural := 6;
  signal c : cells(0 to N - 1);
  signal r : cells(0 to 1);
begin
  valid : for i in 0 to N - 1 generate
    c(i).valid <= '1' when i /= 2 else '0';
  end generate;
  data : for i in 0 to N - 1 generate
    p : process
    begin
      c(i).data <= 10 * i;
      wait for 1 ns;
      c(i).data <= 10 * i + 1;
      wait;
    end process;
  end generate;
  bus_a : for i in 0 to N - 1 generate
    c(i).bus_line <= '1' when i mod 2 = 0 else 'Z';
  end generate;
  bus_b : for i in 0 to N - 1 generate
    c(i).bus_line <= '0' when i mod 3 = 0 else 'Z';
  end generate;
  whole : for i in 0 to 1 generate
    r(i) <= (valid => '1', data => 100 + i, bus_line => 'H');
  end generate;
  process
  begin
    wait for 0 ns;
    for i in 0 to N - 1 loop
      report "c(" & integer'image(i) & ") " & bit'image(c(i).valid) & " " & integer'image(c(i).data) & " " &
        std_logic'image(c(i).bus_line);
    end loop;
    wait for 1 ns;
    report "data " & integer'image(c(0).data) & " " & integer'image(c(N - 1).data);
    report "r " & integer'image(r(0).data) & " " & integer'image(r(1).data) & " " & std_logic'image(r(1).bus_line);
    wait;
  end process;
end architecture;
