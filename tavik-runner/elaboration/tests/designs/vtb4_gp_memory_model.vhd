-- A generic sparse memory model (a protected linked list of written words over generic address and data
-- types, with a default for unwritten words) used by a bus responder entity that takes the memory package
-- as a formal package; the test bench writes and reads words of two memories of different data widths.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package memory_pkg is
  generic (addr_bits : positive; type data_t; unwritten : data_t);
  subtype addr_t is natural range 0 to 2 ** addr_bits - 1;
  type memory_t is protected
    procedure write(a : addr_t; d : data_t);
    impure function read(a : addr_t) return data_t;
    impure function used return natural;
  end protected;
end package;

package body memory_pkg is
  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record
    addr : addr_t;
    data : data_t;
    next_cell : cell_ptr;
  end record;

  type memory_t is protected body
    variable cells : cell_ptr := null;
    variable count : natural := 0;
    procedure write(a : addr_t; d : data_t) is
      variable c : cell_ptr := cells;
    begin
      while c /= null loop
        if c.addr = a then
          c.data := d;
          return;
        end if;
        c := c.next_cell;
      end loop;
      cells := new cell_t'(a, d, cells);
      count := count + 1;
    end procedure;
    impure function read(a : addr_t) return data_t is
      variable c : cell_ptr := cells;
    begin
      while c /= null loop
        if c.addr = a then
          return c.data;
        end if;
        c := c.next_cell;
      end loop;
      return unwritten;
    end function;
    impure function used return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity responder is
  generic (package m is new work.memory_pkg generic map (<>));
  port (
    clk : in std_logic;
    we : in std_logic;
    addr : in m.addr_t;
    wdata : in m.data_t;
    rdata : out m.data_t);
end entity;

architecture a of responder is
begin
  process (clk)
    variable mem : m.memory_t;
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem.write(addr, wdata);
      end if;
      rdata <= mem.read(addr);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package narrow_mem is new work.memory_pkg generic map (addr_bits => 4, data_t => std_logic_vector(7 downto 0),
                                                       unwritten => x"EE");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package wide_mem is new work.memory_pkg generic map (addr_bits => 8, data_t => unsigned(15 downto 0),
                                                     unwritten => x"DEAD");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;

architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal a1 : work.narrow_mem.addr_t := 0;
  signal a2 : work.wide_mem.addr_t := 0;
  signal d1, q1 : std_logic_vector(7 downto 0) := (others => '0');
  signal d2, q2 : unsigned(15 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns when now < 200 ns;
  r1 : entity work.responder generic map (m => work.narrow_mem) port map (clk, we, a1, d1, q1);
  r2 : entity work.responder generic map (m => work.wide_mem) port map (clk, we, a2, d2, q2);

  process
  begin
    we <= '1';
    for i in 0 to 3 loop
      a1 <= i * 3;
      a2 <= i * 60;
      d1 <= std_logic_vector(to_unsigned(16 * i + 1, 8));
      d2 <= to_unsigned(1000 * i + 7, 16);
      wait until rising_edge(clk);
    end loop;
    we <= '0';
    for i in 0 to 4 loop
      a1 <= i * 3;
      a2 <= i * 60;
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      report "read " & integer'image(i) & ": " & to_hstring(q1) & " " & to_hstring(q2) & " (" &
             integer'image(to_integer(q2)) & ")";
    end loop;
    wait;
  end process;
end architecture;
