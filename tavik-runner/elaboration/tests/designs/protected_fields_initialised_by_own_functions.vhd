-- Composite fields of a protected type initialised by calls of the type's own functions: a CRC table built
-- by a private function declared before it, a second table built from the first, an attribute value of the
-- table computed by a function, and a public method whose body comes before a later field; objects shared,
-- declared in a process and nested in another object.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_pkg is
  type crc_t is protected
    procedure reset;
    procedure feed(b : natural);
    impure function value return std_logic_vector;
    impure function entry(i : natural) return std_logic_vector;
    impure function squares return integer_vector;
    impure function marks return integer_vector;
  end protected;

  type link_t is protected
    procedure feed(b : natural);
    impure function value return std_logic_vector;
  end protected;
end package;

package body crc_pkg is
  type crc_t is protected body
    type table_t is array (0 to 255) of unsigned(31 downto 0);

    impure function make_table return table_t is
      variable t : table_t;
      variable c : unsigned(31 downto 0);
    begin
      for n in t'range loop
        c := to_unsigned(n, 32);
        for k in 0 to 7 loop
          if c(0) = '1' then
            c := x"EDB88320" xor shift_right(c, 1);
          else
            c := shift_right(c, 1);
          end if;
        end loop;
        t(n) := c;
      end loop;
      return t;
    end function;

    variable table : table_t := make_table;

    -- Reads the field declared before it, while a later field's initial value calls it.
    impure function low_bytes return integer_vector is
      variable r : integer_vector(0 to 3);
    begin
      for i in r'range loop
        r(i) := to_integer(table(i + 1)(7 downto 0));
      end loop;
      return r;
    end function;

    variable low : integer_vector(0 to 3) := low_bytes;

    impure function squares return integer_vector is
    begin
      return (low(0) * low(0), low(1) * low(1), low(2) * low(2), low(3) * low(3));
    end function;

    variable squared : integer_vector(0 to 3) := squares;

    attribute marked : integer_vector;
    impure function mark_entries return integer_vector is
    begin
      return (to_integer(table(1)(15 downto 0)), to_integer(table(2)(15 downto 0)));
    end function;
    attribute marked of table : variable is mark_entries;

    impure function marks return integer_vector is
    begin
      return table'marked;
    end function;
    variable state : unsigned(31 downto 0) := (others => '1');

    procedure reset is
    begin
      state := (others => '1');
    end procedure;

    procedure feed(b : natural) is
    begin
      state := table(to_integer(state(7 downto 0) xor to_unsigned(b, 8))) xor shift_right(state, 8);
    end procedure;

    impure function value return std_logic_vector is
    begin
      return std_logic_vector(not state);
    end function;

    impure function entry(i : natural) return std_logic_vector is
    begin
      return std_logic_vector(table(i)) & std_logic_vector(to_unsigned(squared(i mod 4), 32));
    end function;
  end protected body;

  type link_t is protected body
    variable inner : crc_t;
    impure function first_value return std_logic_vector is
    begin
      return inner.value;
    end function;
    variable initial : std_logic_vector(31 downto 0) := first_value;

    procedure feed(b : natural) is
    begin
      inner.feed(b);
    end procedure;

    impure function value return std_logic_vector is
    begin
      return initial & inner.value;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.crc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable shared_crc : crc_t;
  shared variable link : link_t;
begin
  process
    variable local_crc : crc_t;
    constant text : string := "123456789";
  begin
    report "entry(1) " & to_hstring(shared_crc.entry(1)) & " entry(255) " & to_hstring(local_crc.entry(255));
    report "squares " & to_string(shared_crc.squares(0)) & " " & to_string(shared_crc.squares(3)) & " marks "
      & to_string(local_crc.marks(0)) & " " & to_string(local_crc.marks(1));
    for i in text'range loop
      shared_crc.feed(character'pos(text(i)));
      link.feed(character'pos(text(i)));
    end loop;
    report "crc of 123456789 " & to_hstring(shared_crc.value) & " link " & to_hstring(link.value);
    assert shared_crc.value = x"CBF43926" report "wrong CRC" severity failure;
    shared_crc.reset;
    report "after reset " & to_hstring(shared_crc.value) & " local " & to_hstring(local_crc.value);
    wait;
  end process;
end architecture;
