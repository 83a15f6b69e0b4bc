-- Transaction records printed the way benches log them: a to_string function per record built from
-- 'image of enumeration, integer, real, time and boolean fields, to_string and to_hstring of vectors,
-- and character'image; records compared with = and /=, copied into an array of records and sorted.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type opcode_t is (nop, rd, wr, rmw, burst_rd);
  type txn_t is record
    id : natural;
    op : opcode_t;
    addr : unsigned(11 downto 0);
    data : std_logic_vector(15 downto 0);
    tag : character;
    urgent : boolean;
    delay : time;
    weight : real;
  end record;
  type txn_array is array (natural range <>) of txn_t;

  function to_string(t : txn_t) return string is
  begin
    return "#" & integer'image(t.id) & " " & opcode_t'image(t.op) & " @0x" & to_hstring(t.addr) & " data=" &
      to_string(t.data) & " tag=" & character'image(t.tag) & " urgent=" & boolean'image(t.urgent) &
      " delay=" & time'image(t.delay) & " weight=" & real'image(t.weight);
  end function;

  function make(id : natural) return txn_t is
  begin
    return (id => id, op => opcode_t'val(id mod 5), addr => to_unsigned(id * 291, 12),
            data => std_logic_vector(to_signed(-id * 1000, 16)), tag => character'val(65 + id),
            urgent => id mod 3 = 0, delay => id * 1.5 ns, weight => real(id) / 4.0);
  end function;

  signal last : txn_t := make(0);
begin
  main : process
    variable txns : txn_array(0 to 5);
    variable tmp : txn_t;
  begin
    for i in txns'range loop
      txns(i) := make(5 - i);
    end loop;
    txns(2).data(3 downto 0) := "ZX-U";
    for i in txns'range loop
      report to_string(txns(i));
    end loop;
    -- Insertion sort by address.
    for i in 1 to txns'high loop
      tmp := txns(i);
      for j in i - 1 downto 0 loop
        exit when txns(j).addr <= tmp.addr;
        txns(j + 1) := txns(j);
        txns(j) := tmp;
      end loop;
    end loop;
    for i in txns'range loop
      report "sorted " & integer'image(i) & ": " & integer'image(txns(i).id) & " " &
        integer'image(to_integer(txns(i).addr));
    end loop;
    assert txns(0) = make(0) report "first is not txn 0" severity failure;
    assert txns(1) /= make(1) or txns(1).id = 1 report "record inequality" severity failure;
    last <= txns(3);
    wait for 1 ns;
    report "signal: " & to_string(last) & " op'pos " & integer'image(opcode_t'pos(last.op)) & " succ " &
      opcode_t'image(opcode_t'succ(last.op)) & " leftof " & opcode_t'image(opcode_t'leftof(last.op));
    report "value round trip " & opcode_t'image(opcode_t'value("  BURST_RD")) & " " &
      integer'image(integer'value("-0042")) & " " & real'image(real'value("2.5e-3"));
    wait;
  end process;
end architecture;
