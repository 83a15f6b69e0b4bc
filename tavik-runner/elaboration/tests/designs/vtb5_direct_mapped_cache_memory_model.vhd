-- A direct-mapped write-through cache in front of a slow memory: the cache keeps tag, valid and data
-- arrays as signals of records, the memory is a sparse protected model with a fixed latency, and the
-- bench replays an address trace with reuse and conflicts, checking every read against the model
-- and reporting hit and miss counts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  type memory_t is protected
    procedure write(addr : natural; data : std_logic_vector(15 downto 0));
    impure function read(addr : natural) return std_logic_vector;
    impure function writes return natural;
  end protected;
end package;

package body mem_pkg is
  type memory_t is protected body
    type cell_t;
    type cell_ptr is access cell_t;
    type cell_t is record
      addr : natural;
      data : std_logic_vector(15 downto 0);
      next_cell : cell_ptr;
    end record;
    variable head : cell_ptr := null;
    variable count : natural := 0;

    procedure write(addr : natural; data : std_logic_vector(15 downto 0)) is
      variable p : cell_ptr := head;
    begin
      count := count + 1;
      while p /= null loop
        if p.addr = addr then
          p.data := data;
          return;
        end if;
        p := p.next_cell;
      end loop;
      head := new cell_t'(addr, data, head);
    end procedure;

    impure function read(addr : natural) return std_logic_vector is
      variable p : cell_ptr := head;
    begin
      while p /= null loop
        if p.addr = addr then
          return p.data;
        end if;
        p := p.next_cell;
      end loop;
      return std_logic_vector(to_unsigned(addr * 3 mod 65536, 16));
    end function;

    impure function writes return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant lines : positive := 8;
  type line_t is record
    valid : boolean;
    tag : natural;
    data : std_logic_vector(15 downto 0);
  end record;
  type lines_t is array (0 to lines - 1) of line_t;
  signal cache : lines_t := (others => (false, 0, (others => '0')));
  shared variable memory : memory_t;
  shared variable reference : memory_t;
begin
  process
    variable hits, misses, errors : natural := 0;
    variable index, tag : natural;
    variable got : std_logic_vector(15 downto 0);
    type op_t is (rd, wr);
    type access_t is record
      op : op_t;
      addr : natural;
    end record;
    type trace_t is array (natural range <>) of access_t;
    constant trace : trace_t := ((rd, 3), (rd, 3), (rd, 11), (rd, 3), (wr, 3), (rd, 3), (rd, 19), (rd, 4), (rd, 5),
                                 (rd, 4), (wr, 12), (rd, 12), (rd, 4), (rd, 20), (rd, 12), (rd, 100), (rd, 3));
  begin
    for i in trace'range loop
      index := trace(i).addr mod lines;
      tag := trace(i).addr / lines;
      if trace(i).op = wr then
        got := std_logic_vector(to_unsigned(1000 + i, 16));
        memory.write(trace(i).addr, got);
        reference.write(trace(i).addr, got);
        wait for 20 ns;
        if cache(index).valid and cache(index).tag = tag then
          cache(index).data <= got;
        end if;
        wait for 0 ns;
        report "write " & integer'image(trace(i).addr) & " <= " & to_hstring(got);
      else
        if cache(index).valid and cache(index).tag = tag then
          hits := hits + 1;
          got := cache(index).data;
          wait for 2 ns;
        else
          misses := misses + 1;
          wait for 20 ns;
          got := memory.read(trace(i).addr);
          cache(index) <= (true, tag, got);
          wait for 0 ns;
        end if;
        if got /= reference.read(trace(i).addr) then
          errors := errors + 1;
          report "read " & integer'image(trace(i).addr) & " got " & to_hstring(got) severity error;
        end if;
        report "read " & integer'image(trace(i).addr) & " = " & to_hstring(got) & " line " & integer'image(index) &
          " at " & time'image(now);
      end if;
    end loop;
    report "hits " & integer'image(hits) & " misses " & integer'image(misses) & " errors " & integer'image(errors) &
      " memory writes " & integer'image(memory.writes);
    wait;
  end process;
end architecture;
