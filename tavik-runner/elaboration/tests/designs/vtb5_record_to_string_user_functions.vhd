-- Transactions as records with enumeration, vector, integer and nested record fields printed through
-- user to_string overloads (the way a scoreboard logs them), including an array of records and the
-- 'image of each scalar element, and a mismatch report built from two records.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package txn_pkg is
  type op_t is (rd, wr, idle, burst_rd);
  type addr_rec is record
    bank : natural range 0 to 3;
    offset : unsigned(11 downto 0);
  end record;
  type txn_t is record
    op : op_t;
    addr : addr_rec;
    data : std_logic_vector(15 downto 0);
    len : positive;
    ok : boolean;
  end record;
  type txn_list is array (positive range <>) of txn_t;
  function to_string(a : addr_rec) return string;
  function to_string(t : txn_t) return string;
  function to_string(l : txn_list) return string;
end package;

package body txn_pkg is
  function to_string(a : addr_rec) return string is
  begin
    return "b" & integer'image(a.bank) & ":0x" & to_hstring(a.offset);
  end function;

  function to_string(t : txn_t) return string is
  begin
    return "(" & op_t'image(t.op) & " @" & to_string(t.addr) & " d=" & to_hstring(t.data) & " len=" &
      integer'image(t.len) & " " & boolean'image(t.ok) & ")";
  end function;

  function to_string(l : txn_list) return string is
    -- The rest of the list printed on its own, without its opening bracket.
    function tail(rest : string) return string is
    begin
      return rest(rest'left + 1 to rest'right);
    end function;
  begin
    if l'length = 0 then
      return "[]";
    elsif l'length = 1 then
      return "[" & to_string(l(l'left)) & "]";
    end if;
    return "[" & to_string(l(l'left)) & ", " & tail(to_string(l(l'left + 1 to l'right)));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal current : txn_t := (idle, (0, x"000"), (others => '0'), 1, true);
begin
  stim : process
    variable expected : txn_t;
    constant list : txn_list := ((wr, (1, x"0A4"), x"BEEF", 1, true), (burst_rd, (3, x"FFC"), "01XZ01HL0000WWW-", 4,
                                                                          false), (rd, (2, x"100"), x"0000", 2, true));
  begin
    for i in list'range loop
      current <= list(i);
      wait for 5 ns;
      report "txn " & integer'image(i) & " " & to_string(current);
    end loop;
    expected := list(1);
    expected.addr.offset := expected.addr.offset + 1;
    if expected /= current then
      report "mismatch: expected " & to_string(expected) & " got " & to_string(current) severity warning;
    end if;
    report "list " & to_string(list(1 to 1));
    report "all " & to_string(list);
    report "empty " & to_string(list(2 to 1));
    report "op image " & op_t'image(current.op) & " pos " & integer'image(op_t'pos(current.op));
    wait;
  end process;
end architecture;
