-- Services composed of protected types: an id allocator and a string pool held as variables inside a
-- transaction-log protected body, methods overloaded on their parameters, a method with an out record
-- parameter, and string results copied out of lines that are freed before returning.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package services_pkg is
  type id_alloc_t is protected
    impure function allocate return natural;
    procedure free(id : natural);
    impure function in_use return natural;
  end protected;

  type string_pool_t is protected
    impure function intern(s : string) return natural;
    impure function text(handle : natural) return string;
    impure function size return natural;
  end protected;

  type entry_t is record
    id : natural;
    name_handle : natural;
    value : std_logic_vector(7 downto 0);
    at : time;
  end record;

  type txn_log_t is protected
    impure function open_txn(name : string) return natural;
    procedure close_txn(id : natural; value : std_logic_vector(7 downto 0));
    procedure close_txn(id : natural; value : natural);
    procedure last_entry(e : out entry_t; found : out boolean);
    impure function describe(id : natural) return string;
    impure function describe_last return string;
    impure function open_count return natural;
    impure function names return natural;
  end protected;
end package;

package body services_pkg is
  type id_alloc_t is protected body
    variable used : bit_vector(0 to 15) := (others => '0');
    impure function allocate return natural is
    begin
      for i in used'range loop
        if used(i) = '0' then
          used(i) := '1';
          return i;
        end if;
      end loop;
      report "out of ids" severity failure;
      return 0;
    end function;
    procedure free(id : natural) is
    begin
      assert used(id) = '1' report "id " & integer'image(id) & " freed twice" severity error;
      used(id) := '0';
    end procedure;
    impure function in_use return natural is
      variable n : natural := 0;
    begin
      for i in used'range loop
        if used(i) = '1' then
          n := n + 1;
        end if;
      end loop;
      return n;
    end function;
  end protected body;

  type string_pool_t is protected body
    type slot_array_t is array (0 to 7) of line;
    variable slots : slot_array_t;
    variable n : natural := 0;
    impure function intern(s : string) return natural is
    begin
      for i in 0 to n - 1 loop
        if slots(i).all = s then
          return i;
        end if;
      end loop;
      slots(n) := new string'(s);
      n := n + 1;
      return n - 1;
    end function;
    impure function text(handle : natural) return string is
    begin
      return slots(handle).all;
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;

  type txn_log_t is protected body
    variable ids : id_alloc_t;
    variable pool : string_pool_t;
    type entry_array_t is array (0 to 15) of entry_t;
    variable entries : entry_array_t;
    variable is_open : bit_vector(0 to 15) := (others => '0');
    variable last : integer := -1;

    impure function open_txn(name : string) return natural is
      constant id : natural := ids.allocate;
    begin
      entries(id) := (id, pool.intern(name), (others => 'U'), now);
      is_open(id) := '1';
      return id;
    end function;

    procedure close_txn(id : natural; value : std_logic_vector(7 downto 0)) is
    begin
      entries(id).value := value;
      entries(id).at := now - entries(id).at;
      is_open(id) := '0';
      ids.free(id);
      last := id;
    end procedure;

    procedure close_txn(id : natural; value : natural) is
      variable v : std_logic_vector(7 downto 0);
    begin
      for i in 0 to 7 loop
        v(i) := '1' when (value / 2 ** i) mod 2 = 1 else '0';
      end loop;
      close_txn(id, v);
    end procedure;

    procedure last_entry(e : out entry_t; found : out boolean) is
    begin
      found := last >= 0;
      if last >= 0 then
        e := entries(last);
      end if;
    end procedure;

    impure function describe(id : natural) return string is
      variable l : line;
      -- the text of l, which is freed
      impure function take return string is
        constant copy : string := l.all;
      begin
        deallocate(l);
        return copy;
      end function;
    begin
      write(l, "#" & integer'image(id) & " " & pool.text(entries(id).name_handle));
      if is_open(id) = '1' then
        write(l, string'(" open"));
      else
        write(l, " = " & to_hstring(entries(id).value) & " in " & time'image(entries(id).at));
      end if;
      return take;
    end function;

    impure function describe_last return string is
    begin
      if last < 0 then
        return "none closed";
      end if;
      return describe(last);
    end function;

    impure function open_count return natural is
    begin
      return ids.in_use;
    end function;

    impure function names return natural is
    begin
      return pool.size;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.services_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable log : txn_log_t;
  procedure say(s : string) is
    variable l : line;
  begin
    write(l, s);
    writeline(output, l);
  end procedure;
begin
  worker : for w in 0 to 2 generate
    process
      variable id : natural;
    begin
      wait for w * 3 ns;
      for k in 1 to 2 loop
        id := log.open_txn("job" & integer'image(w));
        say(time'image(now) & " worker " & integer'image(w) & " opened " & log.describe(id));
        wait for (w + 1) * 4 ns;
        if w = 1 then
          log.close_txn(id, 16#40# + k);
        else
          log.close_txn(id, std_logic_vector'(x"C0") or (7 downto 4 => '0', 3 downto 0 => std_logic'val(2 + k)));
        end if;
        say(time'image(now) & " worker " & integer'image(w) & " closed " & log.describe_last);
      end loop;
      wait;
    end process;
  end generate;

  summary : process
    variable e : entry_t;
    variable found : boolean;
  begin
    log.last_entry(e, found);
    say("before any close: found " & boolean'image(found) & ", " & log.describe_last);
    wait for 100 ns;
    log.last_entry(e, found);
    say("last id " & integer'image(e.id) & " value " & to_string(e.value) & " took " & time'image(e.at) &
      "; open " & integer'image(log.open_count) & " names " & integer'image(log.names));
    wait;
  end process;
end architecture;
