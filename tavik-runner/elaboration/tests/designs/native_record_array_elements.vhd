-- An array of records driven whole, in a loop over its elements: unchanged elements, an element assigned
-- twice in one delta, inertial rejection of a short pulse, and a transport transaction behind an inertial one.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  type cell_t is record
    valid : std_logic;
    id : natural range 0 to 255;
    data : std_logic_vector(3 downto 0);
  end record;
  type cells_t is array (0 to 3) of cell_t;
  constant EMPTY : cell_t := ('0', 0, "0000");
  signal cells : cells_t := (others => EMPTY);
  signal done : boolean := false;
begin
  drive : process
    variable v : cells_t := (others => EMPTY);
  begin
    wait for 1 ns;
    v(1) := ('1', 17, "1100");
    cells <= v;
    wait for 1 ns;
    v(3) := ('1', 200, "0011");
    cells <= v;
    v(0) := ('1', 1, "0001");
    cells <= v;
    wait for 1 ns;
    -- a pulse shorter than its successor's delay is rejected
    v(2) := ('1', 9, "1111");
    cells <= v after 2 ns;
    v(2) := EMPTY;
    cells <= v after 3 ns;
    wait for 4 ns;
    v(1).id := 18;
    cells <= v after 1 ns;
    v(1).id := 19;
    cells <= transport v after 2 ns;
    wait for 3 ns;
    done <= true;
    wait;
  end process;

  watch : process (cells)
    variable prev : cells_t := (others => EMPTY);
  begin
    for k in cells'range loop
      if cells(k) /= prev(k) then
        report "cell " & integer'image(k) & " " & std_logic'image(cells(k).valid) & " "
          & integer'image(cells(k).id) & " " & to_string(cells(k).data);
      end if;
    end loop;
    prev := cells;
  end process;

  finish : process
  begin
    wait until done;
    report "end " & integer'image(cells(1).id) & " id active " & time'image(cells(1).id'last_active)
      & " id event " & time'image(cells(1).id'last_event) & " cell 2 event " & time'image(cells(2).valid'last_event)
      & " cell 0 active " & time'image(cells(0).valid'last_active);
    wait;
  end process;
end architecture;
