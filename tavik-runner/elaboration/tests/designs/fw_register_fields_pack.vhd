-- A register-description library: fields described by a constant table of records (name, offset,
-- width, access kind), get/set by field name on a word through inout parameters, a reset value
-- built from the table, write masks for read-only fields, and a decoded dump of a word.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package regdesc_pkg is
  type field_access_t is (rw, ro, w1c);
  subtype field_name_t is string(1 to 8);
  type field_t is record
    name : field_name_t;
    offset : natural;
    width : positive;
    kind : field_access_t;
    reset : natural;
  end record;
  type field_table_t is array (natural range <>) of field_t;
  subtype word_t is std_logic_vector(31 downto 0);

  function index_of(table : field_table_t; name : string) return integer;
  function get(table : field_table_t; word : word_t; name : string) return natural;
  procedure set(table : field_table_t; variable word : inout word_t; name : string; value : natural);
  function reset_value(table : field_table_t) return word_t;
  function write_mask(table : field_table_t) return word_t;
  procedure bus_write(table : field_table_t; variable reg : inout word_t; data : word_t);
  procedure dump(table : field_table_t; word : word_t);
end package;

package body regdesc_pkg is
  function trimmed(n : field_name_t) return string is
  begin
    for i in n'range loop
      if n(i) = ' ' then
        return n(1 to i - 1);
      end if;
    end loop;
    return n;
  end function;

  function index_of(table : field_table_t; name : string) return integer is
    variable padded : field_name_t := (others => ' ');
  begin
    padded(1 to name'length) := name;
    for i in table'range loop
      if table(i).name = padded then
        return i;
      end if;
    end loop;
    report "no field " & name severity error;
    return -1;
  end function;

  function get(table : field_table_t; word : word_t; name : string) return natural is
    constant i : integer := index_of(table, name);
  begin
    if i < 0 then
      return 0;
    end if;
    return to_integer(unsigned(word(table(i).offset + table(i).width - 1 downto table(i).offset)));
  end function;

  procedure set(table : field_table_t; variable word : inout word_t; name : string; value : natural) is
    constant i : integer := index_of(table, name);
  begin
    if i < 0 then
      return;
    end if;
    assert value < 2 ** table(i).width
      report "value " & integer'image(value) & " too wide for " & name severity warning;
    word(table(i).offset + table(i).width - 1 downto table(i).offset) :=
      std_logic_vector(to_unsigned(value mod 2 ** table(i).width, table(i).width));
  end procedure;

  function reset_value(table : field_table_t) return word_t is
    variable w : word_t := (others => '0');
  begin
    for i in table'range loop
      w(table(i).offset + table(i).width - 1 downto table(i).offset) :=
        std_logic_vector(to_unsigned(table(i).reset, table(i).width));
    end loop;
    return w;
  end function;

  function write_mask(table : field_table_t) return word_t is
    variable m : word_t := (others => '0');
  begin
    for i in table'range loop
      if table(i).kind /= ro then
        m(table(i).offset + table(i).width - 1 downto table(i).offset) := (others => '1');
      end if;
    end loop;
    return m;
  end function;

  -- rw fields take the data, w1c bits clear where the data has ones, ro fields keep their value
  procedure bus_write(table : field_table_t; variable reg : inout word_t; data : word_t) is
    variable hi, lo : natural;
  begin
    for i in table'range loop
      lo := table(i).offset;
      hi := lo + table(i).width - 1;
      case table(i).kind is
        when rw => reg(hi downto lo) := data(hi downto lo);
        when w1c => reg(hi downto lo) := reg(hi downto lo) and not data(hi downto lo);
        when ro => null;
      end case;
    end loop;
  end procedure;

  procedure dump(table : field_table_t; word : word_t) is
    variable l : line;
  begin
    write(l, "0x" & to_hstring(word) & ":");
    for i in table'range loop
      write(l, ' ' & trimmed(table(i).name) & '=' & integer'image(get(table, word, trimmed(table(i).name))));
      if table(i).kind /= rw then
        write(l, '(' & field_access_t'image(table(i).kind) & ')');
      end if;
    end loop;
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.regdesc_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant CTRL : field_table_t := (
    ("enable  ", 0, 1, rw, 0),
    ("mode    ", 1, 3, rw, 2),
    ("divider ", 8, 8, rw, 16#10#),
    ("version ", 24, 4, ro, 3),
    ("irq     ", 28, 4, w1c, 0));
  signal ctrl_reg : word_t := reset_value(CTRL);
begin
  process
    variable w : word_t := reset_value(CTRL);
    variable l : line;
  begin
    dump(CTRL, w);
    write(l, "mask 0x" & to_hstring(write_mask(CTRL)) & " mode " & integer'image(get(CTRL, w, "mode")) &
      " divider " & integer'image(get(CTRL, w, "divider")));
    writeline(output, l);
    set(CTRL, w, "enable", 1);
    set(CTRL, w, "mode", 5);
    set(CTRL, w, "irq", 16#B#);
    dump(CTRL, w);
    bus_write(CTRL, w, x"F5_00_42_00");
    dump(CTRL, w);
    set(CTRL, w, "mode", 9);
    set(CTRL, w, "nosuch", 1);
    dump(CTRL, w);
    ctrl_reg <= w;
    wait for 1 ns;
    assert get(CTRL, ctrl_reg, "version") = 3 report "read-only field changed" severity error;
    assert ctrl_reg(31 downto 28) = "0000" report "irq bits not cleared" severity error;
    wait;
  end process;
end architecture;
