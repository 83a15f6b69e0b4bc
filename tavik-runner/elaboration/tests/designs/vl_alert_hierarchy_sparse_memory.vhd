library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package id_pkg is
  type alert_level_t is (NOTE_L, WARNING_L, ERROR_L, FAILURE_L);
  type counts_t is array (alert_level_t) of natural;
  subtype id_t is integer range -1 to 1000;
  constant NO_ID : id_t := -1;
  constant ROOT_ID : id_t := 0;

  type id_rec_t is record
    name : line;
    parent : id_t;
    counts : counts_t;
    stop_at : counts_t;
  end record;
  type id_array_t is array (natural range <>) of id_rec_t;
  type id_array_ptr is access id_array_t;

  type hierarchy_t is protected
    impure function new_id(name : string; parent : id_t := ROOT_ID) return id_t;
    impure function find(name : string; parent : id_t := ROOT_ID) return id_t;
    impure function path(id : id_t) return string;
    procedure alert(id : id_t; msg : string; level : alert_level_t := ERROR_L);
    impure function total(id : id_t; level : alert_level_t) return natural;
    procedure set_stop_count(id : id_t; level : alert_level_t; n : natural);
    impure function stop_requested return boolean;
    procedure report_tree(id : id_t := ROOT_ID; indent : natural := 0);
    impure function size return natural;
  end protected;

  procedure affirm(variable h : inout hierarchy_t; id : id_t; cond : boolean; msg : string);
end package;

package body id_pkg is
  type hierarchy_t is protected body
    variable ids : id_array_ptr := new id_array_t'(0 => (name => new string'("top"), parent => NO_ID,
                                                         counts => (others => 0), stop_at => (others => 0)));
    variable used : natural := 1;
    variable stop : boolean := false;

    impure function find(name : string; parent : id_t := ROOT_ID) return id_t is
    begin
      for i in 0 to used - 1 loop
        if ids(i).parent = parent and ids(i).name.all = name then
          return i;
        end if;
      end loop;
      return NO_ID;
    end function;

    impure function new_id(name : string; parent : id_t := ROOT_ID) return id_t is
      variable old : id_array_ptr;
      variable found : id_t := find(name, parent);
    begin
      if found /= NO_ID then
        return found;
      end if;
      if used = ids'length then
        old := ids;
        ids := new id_array_t(0 to 2 * used);
        ids(0 to used - 1) := old.all;
        deallocate(old);
      end if;
      ids(used) := (name => new string'(name), parent => parent, counts => (others => 0),
                    stop_at => (others => 0));
      used := used + 1;
      return used - 1;
    end function;

    impure function path(id : id_t) return string is
    begin
      if ids(id).parent = NO_ID then
        return ids(id).name.all;
      end if;
      return path(ids(id).parent) & "." & ids(id).name.all;
    end function;

    procedure alert(id : id_t; msg : string; level : alert_level_t := ERROR_L) is
      variable l : line;
      variable p : id_t := id;
    begin
      write(l, to_string(now, ns), right, 10);
      write(l, " " & alert_level_t'image(level) & " in " & path(id) & ": " & msg);
      writeline(output, l);
      while p /= NO_ID loop
        ids(p).counts(level) := ids(p).counts(level) + 1;
        if ids(p).stop_at(level) > 0 and ids(p).counts(level) >= ids(p).stop_at(level) then
          stop := true;
        end if;
        p := ids(p).parent;
      end loop;
    end procedure;

    impure function total(id : id_t; level : alert_level_t) return natural is
    begin
      return ids(id).counts(level);
    end function;

    procedure set_stop_count(id : id_t; level : alert_level_t; n : natural) is
    begin
      ids(id).stop_at(level) := n;
    end procedure;

    impure function stop_requested return boolean is
    begin
      return stop;
    end function;

    procedure report_tree(id : id_t := ROOT_ID; indent : natural := 0) is
      variable l : line;
    begin
      write(l, string'(1 to 2 * indent => ' ') & ids(id).name.all & ":");
      for lv in alert_level_t loop
        write(l, ' ');
        write(l, ids(id).counts(lv));
      end loop;
      writeline(output, l);
      for i in 0 to used - 1 loop
        if ids(i).parent = id then
          report_tree(i, indent + 1);
        end if;
      end loop;
    end procedure;

    impure function size return natural is
    begin
      return used;
    end function;
  end protected body;

  procedure affirm(variable h : inout hierarchy_t; id : id_t; cond : boolean; msg : string) is
  begin
    if cond then
      h.alert(id, "passed: " & msg, NOTE_L);
    else
      h.alert(id, "failed: " & msg, ERROR_L);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package mem_pkg is
  type word_ptr is access integer_vector;
  type page_array_t is array (natural range <>) of word_ptr;
  type page_array_ptr is access page_array_t;

  type memory_t is protected
    procedure init(addr_bits, page_bits : positive);
    procedure mem_write(addr : natural; data : std_logic_vector);
    impure function mem_read(addr : natural; width : positive := 8) return std_logic_vector;
    impure function pages_used return natural;
    procedure free;
  end protected;
end package;

package body mem_pkg is
  type memory_t is protected body
    variable pages : page_array_ptr := null;
    variable page_size : positive := 1;

    procedure init(addr_bits, page_bits : positive) is
    begin
      page_size := 2 ** page_bits;
      pages := new page_array_t(0 to 2 ** (addr_bits - page_bits) - 1);
    end procedure;

    procedure mem_write(addr : natural; data : std_logic_vector) is
      constant pg : natural := addr / page_size;
    begin
      if pages(pg) = null then
        pages(pg) := new integer_vector'(0 to page_size - 1 => -1);
      end if;
      pages(pg)(addr mod page_size) := to_integer(unsigned(data)) when not is_x(data) else -2;
    end procedure;

    impure function mem_read(addr : natural; width : positive := 8) return std_logic_vector is
      constant pg : natural := addr / page_size;
      variable v : integer;
    begin
      if pages(pg) = null then
        return (width - 1 downto 0 => 'U');
      end if;
      v := pages(pg)(addr mod page_size);
      case v is
        when -1 => return (width - 1 downto 0 => 'U');
        when -2 => return (width - 1 downto 0 => 'X');
        when others => return std_logic_vector(to_unsigned(v, width));
      end case;
    end function;

    impure function pages_used return natural is
      variable n : natural := 0;
    begin
      for i in pages'range loop
        n := n + 1 when pages(i) /= null;
      end loop;
      return n;
    end function;

    procedure free is
    begin
      for i in pages'range loop
        if pages(i) /= null then
          deallocate(pages(i));
        end if;
      end loop;
      deallocate(pages);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.id_pkg.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable tree : hierarchy_t;
begin
  process
    variable mem : memory_t;
    variable uart, uart_rx, uart_tx, memid, again : id_t;
    variable l : line;
    variable r : real;
    variable t : time;
    variable i : integer;
  begin
    uart := tree.new_id("uart");
    uart_rx := tree.new_id("rx", uart);
    uart_tx := tree.new_id("tx", uart);
    memid := tree.new_id("memory");
    again := tree.new_id("rx", uart);
    tree.set_stop_count(uart, ERROR_L, 3);
    affirm(tree, uart_rx, again = uart_rx, "new_id finds existing");
    affirm(tree, memid, tree.find("rx") = NO_ID, "rx is not at the top");
    mem.init(16, 6);
    for k in 0 to 9 loop
      mem.mem_write(k * 1000, std_logic_vector(to_unsigned(k * 25, 8)));
      wait for 1 ns;
    end loop;
    mem.mem_write(5, "10X01100");
    affirm(tree, memid, mem.pages_used = 10, "pages used " & integer'image(mem.pages_used));
    affirm(tree, memid, mem.mem_read(3000) = x"4B", "read 3000 = " & to_hstring(mem.mem_read(3000)));
    affirm(tree, memid, mem.mem_read(3001) = x"00", "read 3001 = " & to_string(mem.mem_read(3001)));
    affirm(tree, memid, is_x(mem.mem_read(5, 4)), "read 5 = " & to_string(mem.mem_read(5, 4)));
    affirm(tree, memid, mem.mem_read(9000, 12) = x"0E1", "read 9000 = " & to_hstring(mem.mem_read(9000, 12)));
    mem.free;
    r := real'value(" -12.5e-1 ");
    t := time'value("1500 ps");
    i := integer'value("  42");
    affirm(tree, uart_tx, r = -1.25, "real'value " & real'image(r));
    affirm(tree, uart_tx, t = 1.5 ns, "time'value " & to_string(t, ns) & " " & to_string(t, us));
    affirm(tree, uart_tx, i = 42, "integer'value " & integer'image(i));
    r := 2.0 / 3.0;
    affirm(tree, uart_tx, to_string(r, 4) = "0.6667", "to_string digits " & to_string(r, 4));
    affirm(tree, uart_tx, time'image(2 us) = "2000000000 fs", "time image");
    affirm(tree, uart_tx, boolean'value("TRUE") and character'value("'x'") = 'x', "enum values");
    affirm(tree, uart_tx, std_logic'value("'Z'") = 'Z' and bit'value("'1'") = '1', "logic values");
    while not tree.stop_requested loop
      tree.alert(uart_rx, "framing error at " & to_string(now, ps), ERROR_L);
      tree.alert(uart_tx, "slow", WARNING_L);
      wait for 7 ns;
    end loop;
    write(l, string'("stop requested after ") & integer'image(tree.total(uart, ERROR_L)) & " uart errors, ids "
      & integer'image(tree.size) & ", path " & tree.path(uart_tx));
    writeline(output, l);
    tree.report_tree;
    std.env.stop(tree.total(ROOT_ID, ERROR_L));
    wait;
  end process;
end architecture;
