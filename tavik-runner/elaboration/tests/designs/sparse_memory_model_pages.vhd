-- A sparse memory model as verification libraries provide it: a protected type holding an array of
-- access values to pages that are allocated on the first write, reads of unwritten words give all 'U',
-- a usage report counts pages, and the pages are deallocated at the end; a RAM-like slave answers a
-- master's bursts from it across the whole 16-bit address space.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  type memory_t is protected
    procedure write(addr : natural; data : std_logic_vector(7 downto 0));
    impure function read(addr : natural) return std_logic_vector;
    impure function pages_in_use return natural;
    procedure dump_page(page : natural);
    procedure free_all;
  end protected;
end package;

package body mem_pkg is
  type memory_t is protected body
    constant PAGE_BITS : natural := 6;
    constant PAGE_SIZE : natural := 2 ** PAGE_BITS;
    subtype word_t is std_logic_vector(7 downto 0);
    type page_t is array (0 to PAGE_SIZE - 1) of word_t;
    type page_ptr is access page_t;
    type page_table_t is array (0 to 2 ** 16 / PAGE_SIZE - 1) of page_ptr;
    variable table : page_table_t;
    variable used : natural := 0;

    procedure write(addr : natural; data : std_logic_vector(7 downto 0)) is
      constant p : natural := addr / PAGE_SIZE;
    begin
      if table(p) = null then
        table(p) := new page_t'(others => (others => 'U'));
        used := used + 1;
      end if;
      table(p)(addr mod PAGE_SIZE) := data;
    end procedure;

    impure function read(addr : natural) return std_logic_vector is
      constant p : natural := addr / PAGE_SIZE;
    begin
      if table(p) = null then
        return word_t'(others => 'U');
      end if;
      return table(p).all(addr mod PAGE_SIZE);
    end function;

    impure function pages_in_use return natural is
    begin
      return used;
    end function;

    procedure dump_page(page : natural) is
      variable words : natural := 0;
    begin
      if table(page) = null then
        report "page " & integer'image(page) & " not allocated";
        return;
      end if;
      for i in page_t'range loop
        if table(page)(i) /= word_t'(others => 'U') then
          words := words + 1;
        end if;
      end loop;
      report "page " & integer'image(page) & " holds " & integer'image(words) & " words, first x"
        & to_hstring(table(page)(0)) & ", last x" & to_hstring(table(page)(PAGE_SIZE - 1));
    end procedure;

    procedure free_all is
    begin
      for p in table'range loop
        if table(p) /= null then
          deallocate(table(p));
          used := used - 1;
        end if;
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable mem : memory_t;
  signal clk : std_logic := '0';
  signal addr : unsigned(15 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal we, en : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  slave : process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      if we = '1' then
        mem.write(to_integer(addr), wdata);
      else
        rdata <= mem.read(to_integer(addr));
      end if;
    end if;
  end process;

  master : process
    procedure burst_write(start : natural; len : positive; seed : natural) is
    begin
      for i in 0 to len - 1 loop
        wait until falling_edge(clk);
        addr <= to_unsigned((start + i) mod 65536, 16);
        wdata <= std_logic_vector(to_unsigned((seed + 37 * i) mod 256, 8));
        we <= '1';
        en <= '1';
      end loop;
      wait until falling_edge(clk);
      en <= '0';
      we <= '0';
    end procedure;

    procedure burst_check(start : natural; len : positive; seed : natural; variable errors : inout natural) is
      variable expected : std_logic_vector(7 downto 0);
    begin
      for i in 0 to len - 1 loop
        wait until falling_edge(clk);
        addr <= to_unsigned((start + i) mod 65536, 16);
        en <= '1';
        wait until falling_edge(clk);
        expected := std_logic_vector(to_unsigned((seed + 37 * i) mod 256, 8));
        if rdata /= expected then
          errors := errors + 1;
          if errors <= 3 then
            report "at x" & to_hstring(addr) & ": x" & to_hstring(rdata) & " /= x" & to_hstring(expected)
              severity error;
          end if;
        end if;
      end loop;
      en <= '0';
    end procedure;

    variable errors : natural := 0;
  begin
    burst_write(16#0000#, 8, 1);
    burst_write(16#7FFC#, 8, 50);
    burst_write(16#FFFA#, 10, 99);
    report "pages in use " & integer'image(mem.pages_in_use);
    burst_check(16#7FFC#, 8, 50, errors);
    burst_check(16#FFFA#, 10, 99, errors);
    burst_check(16#0000#, 10, 1, errors);
    report "errors " & integer'image(errors);
    mem.dump_page(0);
    mem.dump_page(16#7FFC# / 64);
    mem.dump_page(16#8000# / 64);
    mem.dump_page(16#FFFF# / 64);
    mem.dump_page(5);
    report "read of an unwritten word " & to_string(mem.read(16#1234#));
    mem.free_all;
    report "pages after free " & integer'image(mem.pages_in_use);
    running <= false;
    wait;
  end process;
end architecture;
