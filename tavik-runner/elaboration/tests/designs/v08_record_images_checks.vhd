-- Overloaded to_string functions for records, arrays of records and enumerations, used to build
-- assertion messages with matching comparisons on std_logic fields, an expected-versus-actual table
-- check and a failing final assertion whose severity sets the exit status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package txn_pkg is
  type op_t is (rd, wr, idle);
  type txn_t is record
    op : op_t;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(7 downto 0);
    strobe : std_logic;
  end record;
  type txn_array is array (natural range <>) of txn_t;
  function to_string(t : txn_t) return string;
  function to_string(a : txn_array) return string;
  function matches(expected, actual : txn_t) return boolean;
end package;

package body txn_pkg is
  function to_string(t : txn_t) return string is
  begin
    return op_t'image(t.op) & "@" & to_hstring(t.addr) & "=" & to_hstring(t.data) & "/" & to_string(t.strobe);
  end function;

  function items(a : txn_array) return string is
  begin
    if a'length = 1 then
      return to_string(a(a'low));
    end if;
    return to_string(a(a'low)) & ", " & items(a(a'low + 1 to a'high));
  end function;

  function to_string(a : txn_array) return string is
  begin
    if a'length = 0 then
      return "()";
    end if;
    return "(" & items(a) & ")";
  end function;

  function matches(expected, actual : txn_t) return boolean is
  begin
    return expected.op = actual.op and expected.addr = actual.addr and (expected.data ?= actual.data) = '1'
      and (expected.strobe ?= actual.strobe) = '1';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant expected : txn_array := (
    (wr, x"10", x"AA", '1'),
    (rd, x"10", "1010----", '-'),
    (wr, x"11", x"5-", '1'),
    (idle, x"00", x"00", '0'));
  signal observed : txn_t := (idle, x"00", x"00", '0');
begin
  process
    constant actual : txn_array := (
      (wr, x"10", x"AA", '1'),
      (rd, x"10", x"A3", 'H'),
      (wr, x"11", x"6C", '1'),
      (idle, x"00", x"00", 'L'));
    variable errors : natural := 0;
  begin
    report "expected " & to_string(expected);
    report "first two " & to_string(actual(0 to 1));
    for i in actual'range loop
      observed <= actual(i);
      wait for 1 ns;
      if matches(expected(i), observed) then
        report "ok " & to_string(observed);
      else
        errors := errors + 1;
        report "mismatch " & integer'image(i) & ": expected " & to_string(expected(i)) & " got "
          & to_string(observed) severity error;
      end if;
    end loop;
    assert errors = 0
      report "test failed with " & integer'image(errors) & " error(s) of " & integer'image(actual'length)
      severity failure;
    report "not reached";
    wait;
  end process;
end architecture;
