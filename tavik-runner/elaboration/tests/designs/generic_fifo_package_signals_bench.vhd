library ieee;
use ieee.std_logic_1164.all;

package fifo_pkg is
  generic (type item_t; DEPTH : positive; NULL_ITEM : item_t);
  type storage_t is array (0 to DEPTH - 1) of item_t;
  type fifo_t is record
    items : storage_t;
    rd, wr, count : natural range 0 to DEPTH;
  end record;
  constant EMPTY_FIFO : fifo_t := ((others => NULL_ITEM), 0, 0, 0);
  procedure put(variable f : inout fifo_t; x : item_t; ok : out boolean);
  procedure get(variable f : inout fifo_t; x : out item_t; ok : out boolean);
end package;

package body fifo_pkg is
  procedure put(variable f : inout fifo_t; x : item_t; ok : out boolean) is
  begin
    ok := f.count < DEPTH;
    if f.count < DEPTH then
      f.items(f.wr) := x;
      f.wr := (f.wr + 1) mod DEPTH;
      f.count := f.count + 1;
    end if;
  end procedure;
  procedure get(variable f : inout fifo_t; x : out item_t; ok : out boolean) is
  begin
    ok := f.count > 0;
    x := NULL_ITEM;
    if f.count > 0 then
      x := f.items(f.rd);
      f.rd := (f.rd + 1) mod DEPTH;
      f.count := f.count - 1;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  subtype byte_t is std_logic_vector(7 downto 0);
  subtype name_t is string(1 to 3);
  package byte_fifo is new work.fifo_pkg generic map (item_t => byte_t, DEPTH => 3, NULL_ITEM => x"00");
  package name_fifo is new work.fifo_pkg generic map (item_t => name_t, DEPTH => 2, NULL_ITEM => "---");
  use byte_fifo.all;
  signal level : natural := 0;
  signal head : std_logic_vector(7 downto 0) := x"00";
begin
  process
    variable f : byte_fifo.fifo_t := byte_fifo.EMPTY_FIFO;
    variable n : name_fifo.fifo_t := name_fifo.EMPTY_FIFO;
    variable b : std_logic_vector(7 downto 0);
    variable s : string(1 to 3);
    variable ok : boolean;
  begin
    for i in 1 to 4 loop
      put(f, std_logic_vector(to_unsigned(i * 16 + i, 8)), ok);
      level <= f.count;
      head <= f.items(f.rd);
      wait for 1 ns;
      report "put " & integer'image(i) & " ok " & boolean'image(ok) & " level " & integer'image(level) & " head " & to_hstring(head);
    end loop;
    for i in 1 to 4 loop
      get(f, b, ok);
      level <= f.count;
      wait for 1 ns;
      report "get " & to_hstring(b) & " ok " & boolean'image(ok) & " level " & integer'image(level);
    end loop;
    name_fifo.put(n, "abc", ok);
    name_fifo.put(n, "xyz", ok);
    name_fifo.put(n, "nop", ok);
    report "names full, last put " & boolean'image(ok);
    name_fifo.get(n, s, ok);
    report "first name " & s & " count " & integer'image(n.count);
    name_fifo.get(n, s, ok);
    name_fifo.get(n, s, ok);
    report "drained " & s & " ok " & boolean'image(ok);
    wait;
  end process;
end architecture;
