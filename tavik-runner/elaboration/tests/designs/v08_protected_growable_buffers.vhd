-- A protected memory model holding an access to an array of records whose data are accesses to
-- vectors: rows grow on demand by copying into a bigger array and deallocating the old one; reads of
-- unwritten addresses return a default; a report lists the stored rows.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_model_pkg is
  type mem_model_t is protected
    procedure write(addr : natural; data : std_logic_vector);
    impure function read(addr : natural) return std_logic_vector;
    impure function capacity return natural;
    impure function used return natural;
    procedure clear;
  end protected;
end package;

package body mem_model_pkg is
  type mem_model_t is protected body
    type slv_ptr is access std_logic_vector;
    type row_t is record
      addr : natural;
      data : slv_ptr;
    end record;
    type row_array is array (natural range <>) of row_t;
    type row_array_ptr is access row_array;
    variable rows : row_array_ptr := new row_array(0 to 1);
    variable count : natural := 0;

    procedure grow is
      variable bigger : row_array_ptr := new row_array(0 to 2 * rows'length - 1);
    begin
      bigger(0 to rows'length - 1) := rows.all;
      deallocate(rows);
      rows := bigger;
    end procedure;

    procedure write(addr : natural; data : std_logic_vector) is
    begin
      for i in 0 to count - 1 loop
        if rows(i).addr = addr then
          deallocate(rows(i).data);
          rows(i).data := new std_logic_vector'(data);
          return;
        end if;
      end loop;
      if count = rows'length then
        grow;
      end if;
      rows(count) := (addr => addr, data => new std_logic_vector'(data));
      count := count + 1;
    end procedure;

    impure function read(addr : natural) return std_logic_vector is
    begin
      for i in 0 to count - 1 loop
        if rows(i).addr = addr then
          return rows(i).data.all;
        end if;
      end loop;
      return "UUUU";
    end function;

    impure function capacity return natural is
    begin
      return rows'length;
    end function;

    impure function used return natural is
    begin
      return count;
    end function;

    procedure clear is
    begin
      for i in 0 to count - 1 loop
        deallocate(rows(i).data);
      end loop;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_model_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable mem : mem_model_t;
begin
  writer : process
  begin
    for i in 0 to 4 loop
      mem.write(i * 16, std_logic_vector(to_unsigned(i * 37, 8)));
      wait for 1 ns;
    end loop;
    mem.write(32, "10Z");
    mem.write(100, x"DEAD_BEEF");
    wait;
  end process;

  reader : process
    variable wide : std_logic_vector(31 downto 0);
  begin
    wait for 10 ns;
    report "used " & integer'image(mem.used) & " capacity " & integer'image(mem.capacity);
    for i in 0 to 6 loop
      report "addr " & integer'image(i * 16) & " = " & to_string(mem.read(i * 16));
    end loop;
    wide := mem.read(100);
    report "addr 100 = " & to_hstring(wide) & " length " & integer'image(wide'length);
    mem.clear;
    report "cleared used " & integer'image(mem.used) & " read " & to_string(mem.read(0));
    wait;
  end process;
end architecture;
